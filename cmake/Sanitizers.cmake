# Builds for hunting faults: HALVORN_SANITIZE instruments everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and any report ends the program with an error; HALVORN_FUZZ (clang
# only) adds libFuzzer's coverage to everything and builds the fuzz programs in tools/fuzz.
option(HALVORN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HALVORN_FUZZ "Build the libFuzzer programs (clang)" OFF)

if(HALVORN_SANITIZE OR HALVORN_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(HALVORN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "HALVORN_FUZZ needs clang (for example CXX=clang++-19)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The host hands procedures over as one generic pointer type that each side casts back;
    # clang's check of the called function's type would take every such call for a fault.
    if(HALVORN_SANITIZE OR HALVORN_FUZZ)
        add_compile_options(-fno-sanitize=function)
    endif()
    # MFC's classes hide the base class's overloads (Create); GCC's -Wall does not warn.
    add_compile_options(-Wno-overloaded-virtual)
    # qpdf 11.3's JSON.hh defaults a nested class's destructor while JSON is still incomplete;
    # GCC accepts that, clang in C++20 instantiates std::vector<JSON>'s constexpr destructor
    # there and stops. The same header, with that destructor defined after the class (still
    # inline, so nothing changes in the library's interface), is put ahead of the installed one.
    set(QPDF_JSON_HEADER ${QPDF_INCLUDEDIR}/qpdf/JSON.hh)
    if(NOT QPDF_INCLUDEDIR)
        set(QPDF_JSON_HEADER /usr/include/qpdf/JSON.hh)
    endif()
    file(READ ${QPDF_JSON_HEADER} json_header)
    set(eager "        virtual ~JSON_array() = default;\n")
    string(FIND "${json_header}" "${eager}" at)
    if(NOT at EQUAL -1)
        string(REPLACE "${eager}" "        inline virtual ~JSON_array();\n"
            json_header "${json_header}")
        string(REGEX REPLACE "#endif[^\n]*\n$"
            "inline JSON::JSON_array::~JSON_array() = default;\n\n#endif\n"
            json_header "${json_header}")
        file(WRITE ${PROJECT_BINARY_DIR}/clang-qpdf/qpdf/JSON.hh "${json_header}")
        include_directories(BEFORE SYSTEM ${PROJECT_BINARY_DIR}/clang-qpdf)
    endif()
endif()

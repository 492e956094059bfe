// "Cos": low-level PDF objects of a document.
#pragma once

#include "host/HostTables.h"

// Codes answered by HostCosGetTypeCode.
enum HostCosType : int32_t {
    // HostCosGetTypeCode answers a plain int32_t, and these values compare directly against it
    // because the enum's underlying type is int32_t. MakeNull builds this kind and takes no
    // document.
    HostCosNull = 0,
    // Read with HostCosReadInteger; built with MakeInteger.
    HostCosInteger = 1,
    // Read with HostCosReadReal as a float; built with MakeReal.
    HostCosReal = 2,
    HostCosBoolean = 3,
    // HostCosReadNameAtom gives the name as a HostAtom. MakeName takes text, and MakeNameFromAtom
    // takes an atom.
    HostCosName = 4,
    // HostCosReadStringBytes returns the bytes and reports their count through its length
    // out-parameter. Use that count: MakeString likewise takes the length separately from the
    // bytes.
    HostCosString = 5,
    // Values are looked up by atom with GetDictValue, or by a name object with GetDictValueByName.
    // All entries can be visited with EnumerateEntries.
    HostCosDict = 6,
    // GetArrayLength bounds the index passed to GetArrayItem, PutArrayItem and InsertArrayItem.
    HostCosArray = 7,
    // GetStreamDict gives the stream's dictionary. The bytes come through OpenStreamData in one of
    // the modes below.
    HostCosStream = 8,
};

// The indirect flag of the HostCosMake operations: an indirect object gets an object number in
// the document, a direct one lives inside the container it is put into.
constexpr uint16_t HostCosDirect = 0;
// Passed as the indirect argument of every Make operation except MakeNull, which takes no
// document.
constexpr uint16_t HostCosIndirect = 1;

// Modes of HostCosOpenStreamData.
constexpr int32_t HostCosStreamStored = 0;  // the bytes as stored in the file
// OpenStreamData takes a plain int32_t, so pass one of these constants. The HostStream it returns
// is the type that HostAcroSupportStreamRead reads and HostAcroSupportStreamClose takes.
constexpr int32_t HostCosStreamDecoded = 2; // every filter applied

// Called once per dictionary entry; answering false ends the enumeration.
typedef HostBool (*HostCosEnumProc)(HostCosObj key, HostCosObj value, void* clientData);

// EnumerateEntries takes a generic HostCallback, so a HostCosEnumProc is passed through
// HostProcOf. MakeStream reads its bytes from a HostStream, such as one from
// HostAcroSupportOpenMemoryStream, with sourceIsDecoded telling whether those bytes are already
// decoded. CopyObject copies into a target document, with a deep flag.
#define HOST_COS_OPERATIONS(X)                                                                     \
    X(HostCosObj, GetRootDict, (HostCosDocument doc), (doc))                                       \
    X(int32_t, GetTypeCode, (HostCosObj obj), (obj))                                               \
    X(HostCosObj, GetDictValue, (HostCosObj dict, HostAtom key), (dict, key))                      \
    X(HostCosObj, GetDictValueByName, (HostCosObj dict, HostCosObj name), (dict, name))            \
    X(void, PutDictValue, (HostCosObj dict, HostAtom key, HostCosObj value), (dict, key, value))   \
    X(void, PutDictValueByName, (HostCosObj dict, HostCosObj name, HostCosObj value),              \
      (dict, name, value))                                                                         \
    X(void, RemoveDictKey, (HostCosObj dict, HostAtom key), (dict, key))                           \
    X(HostBool, TestDictKey, (HostCosObj dict, const char* key), (dict, key))                      \
    X(HostBool, TestDictKeyAtom, (HostCosObj dict, HostAtom key), (dict, key))                     \
    X(void, EnumerateEntries, (HostCosObj dict, HostCallback proc, void* clientData),              \
      (dict, proc, clientData))                                                                    \
    X(int32_t, GetArrayLength, (HostCosObj array), (array))                                        \
    X(HostCosObj, GetArrayItem, (HostCosObj array, int32_t index), (array, index))                 \
    X(void, PutArrayItem, (HostCosObj array, int32_t index, HostCosObj value),                     \
      (array, index, value))                                                                       \
    X(void, InsertArrayItem, (HostCosObj array, int32_t index, HostCosObj value),                  \
      (array, index, value))                                                                       \
    X(HostCosObj, MakeDict, (HostCosDocument doc, uint16_t indirect, int32_t capacity),            \
      (doc, indirect, capacity))                                                                   \
    X(HostCosObj, MakeArray, (HostCosDocument doc, uint16_t indirect, int32_t capacity),           \
      (doc, indirect, capacity))                                                                   \
    X(HostCosObj, MakeNull, (), ())                                                                \
    X(HostCosObj, MakeBoolean, (HostCosDocument doc, uint16_t indirect, uint16_t value),           \
      (doc, indirect, value))                                                                      \
    X(HostCosObj, MakeInteger, (HostCosDocument doc, uint16_t indirect, int32_t value),            \
      (doc, indirect, value))                                                                      \
    X(HostCosObj, MakeReal, (HostCosDocument doc, uint16_t indirect, float value),                 \
      (doc, indirect, value))                                                                      \
    X(HostCosObj, MakeName, (HostCosDocument doc, uint16_t indirect, const char* text),            \
      (doc, indirect, text))                                                                       \
    X(HostCosObj, MakeNameFromAtom, (HostCosDocument doc, uint16_t indirect, HostAtom atom),       \
      (doc, indirect, atom))                                                                       \
    X(HostCosObj, MakeString,                                                                      \
      (HostCosDocument doc, uint16_t indirect, const char* bytes, int32_t length),                 \
      (doc, indirect, bytes, length))                                                              \
    X(HostCosObj, MakeStream,                                                                      \
      (HostCosDocument doc, uint16_t indirect, HostStream source, int32_t sourceStart,             \
       uint16_t sourceIsDecoded, HostCosObj attributes, HostCosObj encodeParams, int32_t length),  \
      (doc, indirect, source, sourceStart, sourceIsDecoded, attributes, encodeParams, length))     \
    X(HostCosObj, GetStreamDict, (HostCosObj stream), (stream))                                    \
    X(int32_t, GetStreamLength, (HostCosObj stream), (stream))                                     \
    X(HostStream, OpenStreamData, (HostCosObj stream, int32_t mode), (stream, mode))               \
    X(int32_t, ReadInteger, (HostCosObj obj), (obj))                                               \
    X(float, ReadReal, (HostCosObj obj), (obj))                                                    \
    X(HostBool, ReadBoolean, (HostCosObj obj), (obj))                                              \
    X(HostAtom, ReadNameAtom, (HostCosObj obj), (obj))                                             \
    X(const char*, ReadStringBytes, (HostCosObj obj, uint32_t * length), (obj, length))            \
    X(HostCosObj, CopyObject, (HostCosObj obj, HostCosDocument target, uint16_t deep),             \
      (obj, target, deep))                                                                         \
    X(void, FreeObject, (HostCosObj obj), (obj))

// One member per Cos operation, in list order.
struct HostCosTable {
    HOST_COS_OPERATIONS(HOST_TABLE_MEMBER)
};

// Fixes the two name forms, Cos and cos, and is undefined after use.
#define HOST_COS_WRAPPER(...) HOST_TABLE_WRAPPER(Cos, cos, __VA_ARGS__)
// Yields the HostCos-prefixed wrappers, such as HostCosGetTypeCode, one per list entry.
HOST_COS_OPERATIONS(HOST_COS_WRAPPER)
#undef HOST_COS_WRAPPER

/*
 * Drives the host's folder and file dialogs and copies the chosen path into a fixed caller buffer
 * through CopyChosenPath. Each host call runs inside GuardedHostCallWithAlert. Host resources are
 * therefore held in variables outside the lambda and released after it returns, whether it
 * finished or stopped early. Null checks on those variables tell how far the guarded block got.
 */
#include "ParamSetChoosers.h"

#include "GuardedHostCall.h"
#include "ShowTrapError.h"
#include "TrapStrings.h"

#include "host/HostRecords.h"

#include <cstring>

bool CopyChosenPath(const char* text, char* path, size_t size) {
    const size_t length = text == nullptr ? 0 : std::strlen(text);
    // The test length >= size leaves no room for the terminator. With size 260 (MAX_PATH), a text
    // of at most 259 characters is accepted.
    if (text == nullptr || length >= size) {
        CString message;
        message.Format("The chosen path is longer than %u characters and cannot be used.",
                       static_cast<unsigned>(size == 0 ? 0 : size - 1));
        ShowTrapErrorText(nullptr, message);
        return false;
    }
    std::memcpy(path, text, length + 1);
    return true;
}

int32_t ChooseParamFolder(char* path, size_t size) {
    HostFileDialogParams params{};
    params.size = HostFileDialogParamsSize;
    params.flags = HostFileDialogChooseFolder;
    params.title = HostASExtraTextFromString(LoadTrapString(IDS_CHOOSE_PARAM_FOLDER), 0);
    // This is set only after BeginModal returns. If the file-system lookup raises first, EndModal
    // is not called for a bracket that never opened.
    bool modal = false;
    uint16_t chosen = 0;
    HostFileSys fileSys = nullptr;
    HostPath folder = nullptr;
    // A raise inside the dialog must not leave the host's modal bracket open.
    GuardedHostCallWithAlert([&] {
        params.fileSys = HostAcroSupportGetDefaultFileSys();
        HostAcroViewBeginModal(0);
        modal = true;
        chosen = HostAcroViewChooseFolderDialog(&params, &fileSys, &folder);
    });
    // The title is destroyed whatever the guarded block did.
    HostASExtraTextDestroy(params.title);
    if (modal)
        HostAcroViewEndModal();
    // After a cancel, path is left untouched.
    if (!chosen || folder == nullptr)
        return 0;
    const bool copied =
        CopyChosenPath(HostAcroSupportPathToDisplayString(nullptr, folder), path, size);
    // The path is released only after its display text has been copied into the buffer.
    HostAcroSupportReleasePath(fileSys, folder);
    return copied ? 1 : 0;
}

int32_t ChooseParamSetFile(char* path, const char* extension, bool save, size_t size) {
    HostText description = nullptr;
    HostText title = nullptr;
    bool copied = false;
    GuardedHostCallWithAlert([&] {
        // These texts are created inside the guard. The null checks after it tell whether creation
        // was reached before any raise.
        description = HostASExtraTextNew();
        HostASExtraTextSetScriptString(description, extension, HostAcroViewGetLanguageScript());
        HostFileDesc kind{};
        // Because kind is zero-initialized, copying at most size - 1 bytes leaves the last byte as
        // the terminator. A longer extension is cut short.
        std::strncpy(kind.extension, extension, sizeof kind.extension - 1);
        HostFileFilter filter{description, &kind, 1};
        HostFileFilter* filters[] = {&filter};

        HostFileDialogParams params{};
        params.size = HostFileDialogParamsSize;
        params.flags = HostFileDialogChooseFile;
        title = HostASExtraTextFromString(
            LoadTrapString(save ? IDS_SAVE_PARAMSET_AS : IDS_OPEN_PARAMSET), 0);
        params.title = title;
        params.filters = filters;
        params.filterCount = 1;

        HostFileSys fileSys = nullptr;
        HostPath chosen = nullptr;
        if (save) {
            // A cancel returns from the lambda with copied still false.
            if (!HostAcroViewSaveFileDialog(&params, &fileSys, &chosen, nullptr))
                return;
        } else {
            HostPath* list = nullptr;
            uint16_t count = 0;
            if (!HostAcroViewOpenFileDialog(&params, &fileSys, &list, &count, nullptr) ||
                list == nullptr || count == 0)
                return;
            // One file is read; every path of the host's list is the caller's to release.
            chosen = list[0];
            for (uint16_t i = 1; i < count; ++i)
                HostAcroSupportReleasePath(nullptr, list[i]);
        }
        const char* text = HostAcroSupportPathToDisplayString(nullptr, chosen);
        // The text belongs to the path: copy it out before the path goes.
        const CString display(text == nullptr ? "" : text);
        HostAcroSupportReleasePath(nullptr, chosen);
        // The copied display is used because text died with the path. A null text is passed on as
        // null, so CopyChosenPath reports it.
        copied =
            CopyChosenPath(text == nullptr ? nullptr : static_cast<LPCTSTR>(display), path, size);
    });
    if (title != nullptr)
        HostASExtraTextDestroy(title);
    if (description != nullptr)
        HostASExtraTextDestroy(description);
    return copied ? 1 : 0;
}

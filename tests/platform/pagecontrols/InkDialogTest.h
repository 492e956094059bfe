// Each test runs over a fresh modeless ink dialog; notes() hands over what its controls reported.
#pragma once

#include "../windows/StandInFixture.h"
#include "InkDialog.h"

#include "win32/Operator.h"
#include "win32/OperatorError.h"

class InkDialogTest : public StandInTest {
protected:
    using Lines = std::vector<std::string>;
    void SetUp() override {
        StandInTest::SetUp();
        registerTestDialogs();
        registerInkDialog();
        ASSERT_TRUE(dialog.Create(inkDialog));
        inkNotes().clear();
    }
    void TearDown() override {
        dialog.DestroyWindow();
        StandInTest::TearDown();
    }
    static Lines notes() {
        Lines result = inkNotes();
        inkNotes().clear();
        return result;
    }
    const win32::Target inks = win32::Target::dialog(inkDialog);
    InkDlg dialog;
};

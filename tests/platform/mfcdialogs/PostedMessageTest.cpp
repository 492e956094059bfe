// A message posted to a control is taken by the control's PreTranslateMessage inside the modal
// loop that pumps it, before any dispatch: how in-place cell editors start editing a cell.
#include "../dialogs/TestDialogs.h"
#include "../windows/StandInFixture.h"

#include <afx.h>

#include "win32/Operator.h"

using win32::operatorQueue;
using win32::Target;
namespace op = win32::op;

namespace {

constexpr UINT kStartCellEdit = 2026;

// A combo box that starts "editing" when the start message reaches its walk step.
class CellCombo : public CComboBox {
public:
    std::vector<std::pair<WPARAM, LPARAM>> started;
    int dispatched = 0;

    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == kStartCellEdit) {
            started.emplace_back(msg->wParam, msg->lParam);
            return TRUE;
        }
        return CComboBox::PreTranslateMessage(msg);
    }
};

class CellDialog : public CDialog {
public:
    CellDialog() : CDialog(settingsDialog) {}
    CellCombo combo;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        combo.SubclassDlgItem(unitCombo, this);
        combo.OnMessage(kStartCellEdit, [this](WPARAM, LPARAM) -> LRESULT {
            ++combo.dispatched;
            return 0;
        });
        return TRUE;
    }
    // Apply posts the start message for row 3, column 2, as a Tab key in a cell editor would.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == applyButton)
            ::PostMessageA(combo.m_hWnd, kStartCellEdit, 3, 2);
        return CDialog::OnCommand(wParam, lParam);
    }
};

class PostedMessageTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestDialogs();
    }
};

TEST_F(PostedMessageTest, AStartMessageIsTakenBeforeDispatchInTheModalLoop) {
    CellDialog dialog;
    const Target settings = Target::dialog(settingsDialog);
    operatorQueue().push(op::click(settings.control(applyButton)));
    operatorQueue().push(op::pressKey(settings, VK_ESCAPE));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(dialog.combo.started.size(), 1u);
    EXPECT_EQ(dialog.combo.started[0].first, 3u);
    EXPECT_EQ(dialog.combo.started[0].second, 2);
    EXPECT_EQ(dialog.combo.dispatched, 0);
}

} // namespace

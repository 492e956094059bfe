#include "CQMVSetting.h"

#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"
#include "PreflightSettings.h"

#include "host/Host.h"

namespace {

struct ControlText {
    int id;
    PreflightBilingual text;
};

const ControlText ControlTexts[] = {
    // "语言"
    {IDC_SETTING_LANGUAGE_GROUP, {"Language", "\323\357\321\324"}},
    // "语言:"
    {IDC_SETTING_LANGUAGE_LABEL, {"Language:", "\323\357\321\324:"}},
    // "高亮"
    {IDC_SETTING_HIGHLIGHT_GROUP, {"Highlight", "\270\337\301\301"}},
    // "线宽:"
    {IDC_SETTING_LINE_WIDTH_LABEL, {"Line Width:", "\317\337\277\355:"}},
    // "线型:"
    {IDC_SETTING_LINE_TYPE_LABEL, {"Line Type:", "\317\337\320\315:"}},
    // "确定"
    {IDOK, {"OK", "\310\267\266\250"}},
    // "取消"
    {IDCANCEL, {"Cancel", "\310\241\317\373"}},
};

// "设置"
const PreflightBilingual Title = {"Settings", "\311\350\326\303"};
const PreflightBilingual Languages[] = {
    // "简体中文"
    {"Simple Chinese", "\274\362\314\345\326\320\316\304"},
    // "英文"
    {"English", "\323\242\316\304"},
};
const PreflightBilingual LineTypes[] = {
    // "实线"
    {"Solid", "\312\265\317\337"},
    // "虚线"
    {"Dash", "\320\351\317\337"},
};
const char* const LineWidths[] = {"1", "2", "3", "4"};

// "要使更改生效, 请退出并重启Acrobat!"
const PreflightBilingual RelaunchMessage = {
    "Please quit and relaunch Acrobat to activate setting change!",
    "\322\252\312\271\270\374\270\304\311\372\320\247, \307\353\315\313\263\366\262\242\326\330"
    "\306\364Acrobat!"};

int LanguageIndex(int language) {
    return language != 0 ? 1 : 0;
}

} // namespace

CQMVSetting::CQMVSetting(CWnd* parent) : CDialog(IDD_SETTING_DIALOG, parent) {}

void CQMVSetting::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SETTING_LANGUAGE, m_language);
    DDX_Control(exchange, IDC_SETTING_LINE_WIDTH, m_lineWidth);
    DDX_Control(exchange, IDC_SETTING_LINE_TYPE, m_lineType);
}

void CQMVSetting::ShowTexts() {
    SetWindowText(Title.Text());
    for (const ControlText& c : ControlTexts)
        ::SetDlgItemTextA(m_hWnd, c.id, c.text.Text());
    m_language.ResetContent();
    for (const PreflightBilingual& language : Languages)
        m_language.AddString(language.Text());
    m_lineWidth.ResetContent();
    for (const char* width : LineWidths)
        m_lineWidth.AddString(width);
    m_lineType.ResetContent();
    for (const PreflightBilingual& type : LineTypes)
        m_lineType.AddString(type.Text());
}

BOOL CQMVSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowTexts();
    // The values chosen for the next start: a choice made earlier in this run is shown, so that
    // looking at it and pressing OK keeps it.
    const PreflightSettings& pending = g_PendingPreflightSettings;
    m_language.SetCurSel(LanguageIndex(pending.nLanguage));
    m_lineWidth.SetCurSel(pending.nHILTLW - 1);
    m_lineType.SetCurSel(pending.nHILTLT);
    m_language.SetFocus();
    return FALSE;
}

void CQMVSetting::OnOK() {
    CDialog::OnOK();
    PreflightSettings& pending = g_PendingPreflightSettings;
    const int language = m_language.GetCurSel();
    const int width = m_lineWidth.GetCurSel() + 1;
    const int type = m_lineType.GetCurSel();
    // The lists show the pending values, so only a choice that differs from them is a change: a
    // value left as shown keeps the earlier choice, and choosing the value in force again takes
    // that choice back.
    bool changed = false;
    if (language >= 0 && language != LanguageIndex(pending.nLanguage)) {
        pending.nLanguage = language == 1 ? 1 : 0;
        changed = true;
    }
    if (width >= 1 && width != pending.nHILTLW) {
        pending.nHILTLW = width;
        changed = true;
    }
    if (type >= 0 && type != pending.nHILTLT) {
        pending.nHILTLT = type;
        changed = true;
    }
    if (changed)
        HostAcroViewAlertNote(RelaunchMessage.Text());
}

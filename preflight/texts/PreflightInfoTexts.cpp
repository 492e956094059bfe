/*
 * Defines the information pane's captions and fixed values as constant pairs of an English and a
 * Chinese text. Nothing is chosen here: a pair's Text() picks its half by
 * g_PreflightSettings.nLanguage each time it is shown, and that setting stays fixed while the host
 * runs. The Chinese halves are GBK bytes written as octal escapes, so the source stays 8-bit.
 * CounterLabelText mixes one such inline pair with an entry of the text table.
 */
#include "PreflightInfoTexts.h"

#include "PreflightTextTable.h"

namespace InfoText {

// "元素类型:"
const PreflightBilingual ObjectType = {"Object Type:", "\324\252\313\330\300\340\320\315:"};
// "图形"
const PreflightBilingual Path = {"Path", "\315\274\320\316"};
// "操作:"
const PreflightBilingual Paint = {"Paint:", "\262\331\327\367:"};
// "色空间:"
const PreflightBilingual ColorSpace = {"ColorSpace:", "\311\253\277\325\274\344:"};
// "颜色:"
const PreflightBilingual Color = {"Color:", "\321\325\311\253:"};
// "图像"
const PreflightBilingual Image = {"Image", "\315\274\317\361"};
// "宽 x 高:"
const PreflightBilingual WidthHeight = {"W x H:", "\277\355 x \270\337:"};
// "色空间:"
const PreflightBilingual ImageColorSpace = {"Color Space:", "\311\253\277\325\274\344:"};
// "位深:"
const PreflightBilingual Bpc = {"BPC:", "\316\273\311\356:"};
// "压缩:"
const PreflightBilingual Encoding = {"Encoding:", "\321\271\313\365:"};
// "渐变"
const PreflightBilingual Shading = {"Shading", "\275\245\261\344"};
// "渐变类型:"
const PreflightBilingual ShadingType = {"Shading Type:", "\275\245\261\344\300\340\320\315:"};
// "文本"
const PreflightBilingual Text = {"Text", "\316\304\261\276"};
// "字库名称:"
const PreflightBilingual FontName = {"Font Name:", "\327\326\277\342\303\373\263\306:"};
// "字库类型:"
const PreflightBilingual FontType = {"Font Type:", "\327\326\277\342\300\340\320\315:"};
// "未知"
const PreflightBilingual Unknown = {"Unknown", "\316\264\326\252"};
// "PDF版本:"
const PreflightBilingual PdfVersion = {"PDF Version:", "PDF\260\346\261\276:"};
// Both halves hold the same text, so this caption reads alike in either language.
const PreflightBilingual PdfxVersion = {"PDF/X:", "PDF/X:"};
// "文档编码:"
const PreflightBilingual DocumentEncoding = {"Document:", "\316\304\265\265\261\340\302\353:"};
// "打印:"
const PreflightBilingual Printing = {"Printing:", "\264\362\323\241:"};
// "编辑内容流:"
const PreflightBilingual EditContent = {"Edit Content:",
                                        "\261\340\274\255\304\332\310\335\301\367:"};
// "拷贝提取内容流:"
const PreflightBilingual CopyContent = {
    "Copy/Extract Content:", "\277\275\261\264\314\341\310\241\304\332\310\335\301\367:"};
// The Chinese half repeats the English text, so Chinese output shows it in English.
const PreflightBilingual AuthorizedForm = {"Authorized Form:", "Authorized Form:"};
// "版心大小:"
const PreflightBilingual PageSize = {"Page Size:", "\260\346\320\304\264\363\320\241:"};
// "空白页:"
const PreflightBilingual BlankPage = {"Blank Page:", "\277\325\260\327\322\263:"};
// "页面含层:"
const PreflightBilingual Layers = {"Contain Layers:", "\322\263\303\346\272\254\262\343:"};
// "最大总墨量:"
const PreflightBilingual MaxTotalInk = {"Max Total Ink:",
                                        "\327\356\264\363\327\334\304\253\301\277:"};
// "当前页色面数:"
const PreflightBilingual CurrentSeparations = {"Current Separations:",
                                               "\265\261\307\260\322\263\311\253\303\346\312\375:"};
// Identical halves: this caption is English under both language settings.
const PreflightBilingual Annotations = {"Annotations:", "Annotations:"};
// "禁止"
const PreflightBilingual Forbidden = {"Forbidden", "\275\373\326\271"};
// "允许"
const PreflightBilingual Allowed = {"Allowed", "\324\312\320\355"};
// "低分辨率打印"
const PreflightBilingual LowResolution = {"Low resolution printing",
                                          "\265\315\267\326\261\346\302\312\264\362\323\241"};
// "高分辨率打印"
const PreflightBilingual HighResolution = {"High resolution printing",
                                           "\270\337\267\326\261\346\302\312\264\362\323\241"};
// "是"
const PreflightBilingual Yes = {"Yes", "\312\307"};
// "否"
const PreflightBilingual No = {"No", "\267\361"};

// "叠印:"
const PreflightBilingual Overprint = {"Overprint:", "\265\376\323\241:"};
// "叠印模式:"
const PreflightBilingual OverprintMode = {"OverprintMode:", "\265\376\323\241\304\243\312\275:"};
// The same text in both halves, so a Chinese pane shows this caption unchanged.
const PreflightBilingual SoftMask = {"SoftMask:", "SoftMask:"};
// "图像类型:"
const PreflightBilingual ImageType = {"Image Type:", "\315\274\317\361\300\340\320\315:"};
// Both halves are equal, so the caption reads alike in either language.
const PreflightBilingual SMask = {"SMask:", "SMask:"};
// "字符集"
const PreflightBilingual CharSet = {"Char Set:", "\327\326\267\373\274\257"};
// "编码:"
const PreflightBilingual TextEncoding = {"Encoding:", "\261\340\302\353:"};
// "颜色:"
const PreflightBilingual TextColor = {"Color", "\321\325\311\253:"};
// "蒙版图像"
const PreflightBilingual MaskedImage = {"Masked image", "\303\311\260\346\315\274\317\361"};
// "普通"
const PreflightBilingual NormalImage = {"Normal", "\306\325\315\250"};
// "有"
const PreflightBilingual HasSMask = {"Yes", "\323\320"};
// "无"
const PreflightBilingual NoSMask = {"None", "\316\336"};

} // namespace InfoText

// The page-mode label is a pair chosen at call time. The object label is read from the text table,
// which holds the empty text until InitPreflightTexts has filled it. Both follow the same language
// setting, so the two labels never mix languages.
const char* CounterLabelText(bool pageMode) {
    // "页:"
    return pageMode ? PreflightChoose("Pages:", "\322\263:")
                    : PreflightCaptionText(CaptionObjectsCounter);
}

// Resource ids shared by the dialogs that describe an object or a group (the object-or-group
// dialog, the properties viewer, the screen manager, the edit-group and new-group dialogs): the
// information frame, its first two lines, and the group name.
#pragma once

constexpr int IDC_INFO_FRAME = 1095;
constexpr int IDC_INFO_LABEL1 = 1123;
constexpr int IDC_INFO_VALUE1 = 1119;
constexpr int IDC_INFO_LABEL2 = 1124;
constexpr int IDC_INFO_VALUE2 = 1120;
constexpr int IDC_GROUP_NAME = 1096;

/*
 * Gathers the texts of the keyboard-shortcut dialog and of the command picker, plus the warning
 * about a shortcut that is already taken. Where the fallback is Chinese, that is what appears if
 * the string table gives no text, so the table entries matter more here than for constants with an
 * English fallback. The compiler must read this file in the encoding it is saved in, or the
 * non-ASCII literals turn into wrong characters.
 */
#pragma once

#include "base/ResString.h"

// Texts about keyboard shortcuts. The string table has English for those whose fallback is Chinese.

inline constexpr ResString kStrShortcutAlreadyAssigned{
    28315, u"%s is already assigned to %s. More than one command can share the same shortcut, but only one command can "
           u"be active. Priority is determined by file load order and then by order in the tree view (items at bottom "
           u"have priority)."};
inline constexpr ResString kStrShortcutUnassigned{28316, u"[unassigned]"};

// The keyboard-shortcut dialog.
inline constexpr ResString kStrAccelConfirmDelete{20039, u"是否确定删除?"};
inline constexpr ResString kStrAccelNoCommandSelected{20040, u"未选中任何命令。"};
// Same wording as kStrPickerName (20025), but a column heading with its own entry;
// kStrAccelSourceColumn and kStrPickerSource are related in the same way.
inline constexpr ResString kStrAccelNameColumn{20041, u"名称"};
inline constexpr ResString kStrAccelKeysColumn{20042, u"按键"};
inline constexpr ResString kStrAccelSourceColumn{20043, u"源"};

// The command picker's list and filters.
inline constexpr ResString kStrPickerCommand{20001, u"命令"};
inline constexpr ResString kStrPickerSource{20002, u"源"};
inline constexpr ResString kStrPickerAllCommands{20003, u"仅所有命令"};
// A template with one %s in front of the fixed word: "main" gives "main 命令".
inline constexpr ResString kStrPickerFileCommands{20005, u"%s 命令"};
inline constexpr ResString kStrPickerCustomCommands{20006, u"自定义命令"};
inline constexpr ResString kStrPickerCategoryFile{20009, u"文件"};
inline constexpr ResString kStrPickerCategoryEdit{20010, u"编辑"};
inline constexpr ResString kStrPickerCategoryView{20011, u"视图"};
inline constexpr ResString kStrPickerCategoryInsert{20012, u"插入"};
inline constexpr ResString kStrPickerCategoryFormat{20013, u"格式"};
inline constexpr ResString kStrPickerCategoryTools{20014, u"工具"};
inline constexpr ResString kStrPickerCategoryDraw{20015, u"绘图"};
inline constexpr ResString kStrPickerCategoryDimension{20016, u"标注"};
inline constexpr ResString kStrPickerCategoryModify{20017, u"修改"};
inline constexpr ResString kStrPickerCategoryWindow{20018, u"窗口"};
inline constexpr ResString kStrPickerCategoryHelp{20019, u"帮助"};
inline constexpr ResString kStrPickerCategoryLegacy{20020, u"传统"};

// The command picker's properties.
inline constexpr ResString kStrPickerTags{20021, u"标签"};
inline constexpr ResString kStrPickerTagsHelp{20022, u"指定在“应用程序”菜单中搜索并显示在命令工具提示中的标记。"};
inline constexpr ResString kStrPickerMacro{20023, u"宏"};
inline constexpr ResString kStrPickerMacroHelp{20024, u"指定在选择界面元素时要允许的命令。"};
inline constexpr ResString kStrPickerName{20025, u"名称"};
inline constexpr ResString kStrPickerNameHelp{20026, u"显示宏名。"};
inline constexpr ResString kStrPickerDisplayName{20027, u"命令显示名"};
inline constexpr ResString kStrPickerDisplayNameHelp{20028, u"指定命令在工具提示的命令行区域中的显示方式。"};
inline constexpr ResString kStrPickerDescription{20029, u"说明"};
inline constexpr ResString kStrPickerDescriptionHelp{
    20030, u"描述 菜单项。用作工具栏按钮、工具栏弹出按钮和菜单选项的状态行帮助字符串"};
inline constexpr ResString kStrPickerAdvanced{20031, u"高级"};
inline constexpr ResString kStrPickerElementId{20032, u"元素ID"};
inline constexpr ResString kStrPickerElementIdHelp{
    20033, u"为 菜单宏 指定唯一的标识字符串。程序将指定默认的 ID，但可以将其修改为逻辑 ID 以供程序引用。"};
inline constexpr ResString kStrPickerImages{20034, u"图像"};
inline constexpr ResString kStrPickerLargeImage{20035, u"大图像"};
// The pixel size is part of the help text, 32 here and 16 for the small image, so a change of icon
// sizes has to be made in these texts as well.
inline constexpr ResString kStrPickerLargeImageHelp{
    20036, u"指定用作大图像 (32 X 32 像素) 的图像。可以将图像指定为现有资源 ID 或者文件名。"};
inline constexpr ResString kStrPickerSmallImage{20037, u"小图像"};
inline constexpr ResString kStrPickerSmallImageHelp{
    20038, u"指定用作小图像 (16 X 16 像素) 的图像。可以将图像指定为现有资源 ID 或者文件名。"};

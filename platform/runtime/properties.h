// Property indices, value types and event numbers of the control kinds. Indices 0 to 7 are
// common to every control; 8 and up belong to the kind.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace rt {

using Value = std::variant<std::int32_t, double, bool, std::string>;
enum class ValueType { Integer, Double, Boolean, Text };

namespace Common {
inline constexpr int Left = 0;
inline constexpr int Top = 1;
inline constexpr int Width = 2;
inline constexpr int Height = 3;
inline constexpr int Tag = 4;
inline constexpr int Visible = 5;
inline constexpr int Disabled = 6;
inline constexpr int MousePointer = 7;
}  // namespace Common

namespace WindowEx {
inline constexpr int TitleBarSetting = 36;
}

namespace SuperbuttonEx {
inline constexpr int Disabled = 22;
inline constexpr int Click = 0;  // event
}  // namespace SuperbuttonEx

namespace EditboxEx {
inline constexpr int Content = 8;
inline constexpr int MaxLength = 18;
inline constexpr int Disabled = 26;
inline constexpr int ContentChanged = 0;  // event: a change made by the user
inline constexpr int LeftPressed = 4;     // event
inline constexpr int LeftReleased = 5;    // event
}  // namespace EditboxEx

namespace LabelEx {
inline constexpr int Caption = 8;
}

namespace ProgressbarEx {
inline constexpr int Position = 8;
inline constexpr int Maximum = 10;
}  // namespace ProgressbarEx

namespace RadiobuttonsEx {
inline constexpr int Checked = 10;
inline constexpr int Click = 0;  // event
}  // namespace RadiobuttonsEx

namespace Timer {
inline constexpr int Period = 8;
inline constexpr int Tick = 0;  // event
}  // namespace Timer

namespace Window {
inline constexpr int Created = 0;          // event
inline constexpr int PositionChanged = 3;  // event
inline constexpr int SizeChanged = 4;      // event
}  // namespace Window

}  // namespace rt

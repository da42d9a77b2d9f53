// The window template as the runtime holds it after reading: windows, their controls, the
// controls' stored values and pictures (by resource name), and the event bindings by name.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

enum class ControlKind {
    Unknown,
    WindowEx,
    SuperbuttonEx,
    EditboxEx,
    LabelEx,
    ProgressbarEx,
    RadiobuttonsEx,
    Timer,
};

struct FontSpec {
    QString family;
    int pixelSize = 12;
    bool bold = false;
};

// Event number -> handler name.
using EventBindings = std::map<int, std::string>;

struct ControlTemplate {
    ControlKind kind = ControlKind::Unknown;
    std::string name;  // UTF-8
    std::uint32_t number = 0;
    QRect place;
    bool visible = true;
    bool disabled = false;
    std::string tag;  // GBK
    std::int32_t mousePointer = 0;
    EventBindings events;

    QString text;  // caption or content
    QColor color{Qt::black};
    std::optional<FontSpec> font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::int32_t maxLength = 0;
    std::int32_t period = 0;
    std::int32_t position = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    bool checked = false;
    std::int32_t titleBarSetting = 0;

    // Picture resource names, in the order the kind expects them.
    QStringList pictures;
    QString icon;
    QSize iconDrawSize;
    // Frame control only.
    QString background;
    QStringList minimiseLooks;
    QStringList closeLooks;
};

struct WindowTemplate {
    std::uint32_t number = 0;
    std::string name;  // UTF-8
    QString title;
    QPoint storedPlace;
    QSize size;
    bool visible = true;
    bool startCentred = true;
    EventBindings events;
    std::vector<ControlTemplate> controls;  // in ascending control number
};

struct TemplateSet {
    std::vector<WindowTemplate> windows;
};

// The largest template the reader takes, in bytes; whoever reads one from a file need not
// read further than one byte beyond it.
inline constexpr std::size_t kMaxTemplateBytes = 1024 * 1024;

// Reads a template from its JSON text; nothing when the data is malformed, larger than
// kMaxTemplateBytes, or places or sizes anything beyond what a window can hold.
std::optional<TemplateSet> parseTemplate(const std::string& json);

}  // namespace rt

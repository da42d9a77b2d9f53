/*
 * Turns the window template's JSON text into a TemplateSet, or into nothing when anything in it is
 * wrong. The small field readers throw Malformed on a wrong JSON type, an out-of-range number or
 * an unknown name. parseTemplate catches it in one place, so a fault deep in one control discards
 * the whole set rather than leaving it half-filled. parseTemplate checks the size and syntax,
 * reads the optional root "skins" object, then builds each window through windowOf, which builds
 * each control through controlOf. Skins map a name to a list of picture names, and a control's
 * "skin" key looks one up.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

#include "runtime/window_template.h"

namespace rt {
namespace {

// Bounds that every window can hold: a side no longer than the largest window, and a place
// within X11's 16-bit coordinates, so that a place plus a size stays far from overflow. An icon
// is scaled to its size once, when its button is made; a side of 1024 is four times the
// largest icon picture and keeps that at a few megabytes.
constexpr std::int32_t kMaxSide = 10000;
constexpr std::int32_t kMaxIconSide = 1024;
constexpr std::int32_t kMinPlace = -32768;
constexpr std::int32_t kMaxPlace = 32767;

// Any structural fault in the data aborts the whole read.
struct Malformed : std::runtime_error {
    Malformed() : std::runtime_error("malformed window template") {}
};

// Every reader below funnels its checks through here, so a failed check anywhere unwinds straight
// to the catch in parseTemplate.
void require(bool condition) {
    if (!condition) {
        throw Malformed();
    }
}

// The key is required and holds its number as a JSON string; base 0 accepts decimal, 0x-prefixed
// hex or leading-zero octal, so "16" and "0x10" both give 16. Text that is not a number, or a
// value above 0xFFFFFFFF, is malformed.
std::uint32_t numberField(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    require(value.isString());
    bool ok = false;
    const qulonglong number = value.toString().toULongLong(&ok, 0);
    require(ok && number <= 0xFFFFFFFFULL);
    return static_cast<std::uint32_t>(number);
}

// Only an absent key gives the fallback; a present key of any other type, JSON null included, is
// malformed.
QString stringField(const QJsonObject& object, const char* key, const QString& fallback = {}) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
        return fallback;
    }
    require(value.isString());
    return value.toString();
}

bool boolField(const QJsonObject& object, const char* key, bool fallback) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
        return fallback;
    }
    require(value.isBool());
    return value.toBool();
}

// JSON numbers arrive as doubles, so the value must lie in the int32 range and have no fraction: 3
// passes, 3.5 and 3e10 fail, and NaN fails every comparison. The range test comes first so the
// cast in the equality test never sees a value it cannot hold.
std::int32_t intField(const QJsonObject& object, const char* key, std::int32_t fallback = 0) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
        return fallback;
    }
    require(value.isDouble());
    const double number = value.toDouble();
    require(number >= -2147483648.0 && number <= 2147483647.0 &&
            number == static_cast<std::int32_t>(number));
    return static_cast<std::int32_t>(number);
}

// The key is required and must hold exactly two items; wrapping them as x and y lets intField
// check each one, so [10, 2.5] is malformed.
QPoint pairField(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    require(value.isArray() && value.toArray().size() == 2);
    QJsonObject pair{{"x", value.toArray().at(0)}, {"y", value.toArray().at(1)}};
    return QPoint(intField(pair, "x"), intField(pair, "y"));
}

// Both coordinates must lie in kMinPlace..kMaxPlace, e.g. [-40000, 0] is refused.
QPoint placeField(const QJsonObject& object, const char* key) {
    const QPoint place = pairField(object, key);
    require(place.x() >= kMinPlace && place.x() <= kMaxPlace && place.y() >= kMinPlace &&
            place.y() <= kMaxPlace);
    return place;
}

// Windows pass a smallest side of 1 and controls 0, so a control may be zero-sized but a window
// may not; iconSize passes kMaxIconSide as the largest.
QSize sizeField(const QJsonObject& object, const char* key, std::int32_t smallest,
                std::int32_t largest = kMaxSide) {
    const QPoint size = pairField(object, key);
    require(size.x() >= smallest && size.x() <= largest && size.y() >= smallest &&
            size.y() <= largest);
    return QSize(size.x(), size.y());
}

// Every item must be a string; an empty array gives an empty list, so callers that need a count
// check it themselves.
QStringList stringList(const QJsonValue& value) {
    require(value.isArray());
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        require(item.isString());
        list.append(item.toString());
    }
    return list;
}

// An absent key or an empty string gives the fallback; any other text must be a colour
// QColor::fromString accepts, such as "#ff0000".
QColor colourField(const QJsonObject& object, const char* key, QColor fallback) {
    const QString text = stringField(object, key);
    if (text.isEmpty()) {
        return fallback;
    }
    const QColor colour = QColor::fromString(text);
    require(colour.isValid());
    return colour;
}

// Each key must be a non-negative decimal integer and each value a non-empty handler name, e.g.
// {"0": "onClick"} binds event 0 to onClick. A missing "events" key gives no bindings.
EventBindings eventsField(const QJsonObject& object) {
    EventBindings bindings;
    const QJsonValue value = object.value(QLatin1String("events"));
    if (value.isUndefined()) {
        return bindings;
    }
    require(value.isObject());
    const QJsonObject events = value.toObject();
    for (auto it = events.begin(); it != events.end(); ++it) {
        bool ok = false;
        const int event = it.key().toInt(&ok);
        require(ok && event >= 0 && it.value().isString() && !it.value().toString().isEmpty());
        bindings[event] = it.value().toString().toStdString();
    }
    return bindings;
}

// An absent "font" key leaves the widget's own font; a present one needs a non-empty family, and
// its pixelSize, 12 when omitted, must lie in 1..999.
std::optional<FontSpec> fontField(const QJsonObject& object) {
    const QJsonValue value = object.value(QLatin1String("font"));
    if (value.isUndefined()) {
        return std::nullopt;
    }
    require(value.isObject());
    const QJsonObject font = value.toObject();
    FontSpec spec{stringField(font, "family"), intField(font, "pixelSize", 12),
                  boolField(font, "bold", false)};
    require(!spec.family.isEmpty() && spec.pixelSize > 0 && spec.pixelSize < 1000);
    return spec;
}

// A name not in the table is not malformed here; the control reads as Unknown.
ControlKind kindOf(const QString& name) {
    static const std::pair<const char*, ControlKind> kKinds[] = {
        {"WindowEx", ControlKind::WindowEx},
        {"SuperbuttonEx", ControlKind::SuperbuttonEx},
        {"EditboxEx", ControlKind::EditboxEx},
        {"LabelEx", ControlKind::LabelEx},
        {"ProgressbarEx", ControlKind::ProgressbarEx},
        {"RadiobuttonsEx", ControlKind::RadiobuttonsEx},
        {"Timer", ControlKind::Timer},
    };
    for (const auto& [text, kind] : kKinds) {
        if (name == QLatin1String(text)) {
            return kind;
        }
    }
    return ControlKind::Unknown;  // found out when the control is created
}

// Only "left", the default, and "centre" are accepted; left text is also centred vertically.
Qt::Alignment alignmentField(const QJsonObject& object) {
    const QString align = stringField(object, "align", QStringLiteral("left"));
    if (align == QLatin1String("centre")) {
        return Qt::AlignCenter;
    }
    require(align == QLatin1String("left"));
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The name, number, place and size are required; a missing kind reads as Unknown. Every kind's
// properties are read whatever the kind, so a key meant for another kind must still be
// well-formed.
ControlTemplate controlOf(const QJsonObject& object, const QJsonObject& skins) {
    ControlTemplate control;
    control.kind = kindOf(stringField(object, "kind"));
    control.name = stringField(object, "name").toStdString();
    require(!control.name.empty());
    control.number = numberField(object, "number");
    control.place = QRect(placeField(object, "place"), sizeField(object, "size", 0));
    control.visible = boolField(object, "visible", true);
    control.disabled = boolField(object, "disabled", false);
    control.tag = stringField(object, "tag").toStdString();
    control.mousePointer = intField(object, "mousePointer");
    control.events = eventsField(object);

    control.text = stringField(object, "text");
    control.color = colourField(object, "color", Qt::black);
    control.font = fontField(object);
    control.alignment = alignmentField(object);
    control.maxLength = intField(object, "maxLength");
    control.period = intField(object, "period");
    control.position = intField(object, "position");
    control.minimum = intField(object, "minimum");
    control.maximum = intField(object, "maximum");
    control.checked = boolField(object, "checked", false);
    control.titleBarSetting = intField(object, "titleBarSetting");

    const QString skin = stringField(object, "skin");
    if (!skin.isEmpty()) {
        // A skin name that the root "skins" object lacks, including the case where there is no
        // skins object at all, is malformed.
        require(skins.contains(skin));
        control.pictures = stringList(skins.value(skin));
    }
    control.icon = stringField(object, "icon");
    // Without the key, iconDrawSize keeps the default QSize, which is invalid.
    if (object.contains(QLatin1String("iconSize"))) {
        control.iconDrawSize = sizeField(object, "iconSize", 0, kMaxIconSide);
    }
    control.background = stringField(object, "background");
    if (object.contains(QLatin1String("minimiseLooks"))) {
        control.minimiseLooks = stringList(object.value(QLatin1String("minimiseLooks")));
        // Each list of title-button looks must name exactly three pictures.
        require(control.minimiseLooks.size() == 3);
    }
    if (object.contains(QLatin1String("closeLooks"))) {
        control.closeLooks = stringList(object.value(QLatin1String("closeLooks")));
        require(control.closeLooks.size() == 3);
    }
    return control;
}

// Name and title may be absent, but "controls" must be an array, possibly empty. Because the sort
// is stable, controls with the same number keep the order the data lists them in.
WindowTemplate windowOf(const QJsonObject& object, const QJsonObject& skins) {
    WindowTemplate window;
    window.number = numberField(object, "number");
    window.name = stringField(object, "name").toStdString();
    window.title = stringField(object, "title");
    window.storedPlace = placeField(object, "place");
    window.size = sizeField(object, "size", 1);
    window.visible = boolField(object, "visible", true);
    window.startCentred = boolField(object, "startCentred", true);
    window.events = eventsField(object);
    const QJsonValue controls = object.value(QLatin1String("controls"));
    require(controls.isArray());
    for (const QJsonValue& control : controls.toArray()) {
        require(control.isObject());
        window.controls.push_back(controlOf(control.toObject(), skins));
    }
    // Controls are created in ascending number, whatever order the data lists them in.
    std::stable_sort(
        window.controls.begin(), window.controls.end(),
        [](const ControlTemplate& a, const ControlTemplate& b) { return a.number < b.number; });
    return window;
}

}  // namespace

// The size test comes before any parsing, so a text of more than kMaxTemplateBytes is refused
// without being read. fromRawData wraps the string's bytes without copying them, which holds only
// because parsing finishes inside this call.
std::optional<TemplateSet> parseTemplate(const std::string& json) {
    if (json.size() > kMaxTemplateBytes) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())), &error);
    // A syntax error, or a top level that is an array or a scalar rather than an object, gives
    // nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    try {
        const QJsonObject root = document.object();
        QJsonObject skins;
        if (root.contains(QLatin1String("skins"))) {
            require(root.value(QLatin1String("skins")).isObject());
            skins = root.value(QLatin1String("skins")).toObject();
        }
        const QJsonValue windows = root.value(QLatin1String("windows"));
        // "windows" is required; an empty array gives a set with no windows.
        require(windows.isArray());
        TemplateSet set;
        for (const QJsonValue& window : windows.toArray()) {
            require(window.isObject());
            set.windows.push_back(windowOf(window.toObject(), skins));
        }
        return set;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace rt

/*
 * Tests rt::parseTemplate against the app's embedded main-window JSON resource and against
 * hand-written variants of it. The helpers load the resource, set one field of the first window or
 * of a named control, and write the result back to text. Each range case therefore differs from a
 * known-good template in a single value. The tests cover what is read from the real template,
 * which malformed inputs are rejected, how an unknown control kind is handled, the bounds on
 * places and sizes, and the limit on byte size.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "runtime/window_template.h"

namespace {

QJsonObject appTemplate() {
    QFile file(QStringLiteral(":/template/main_window.json"));
    // EXPECT rather than ASSERT, because ASSERT_* cannot be used in a function that returns a
    // value. If the open fails, the empty read gives an empty object, and the cases built on it
    // then fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::string textOf(const QJsonObject& root) {
    // toJson writes indented text by default. The bound test pads this text with spaces.
    return QJsonDocument(root).toJson().toStdString();
}

// The app's own template with one field of the window ("" for control) or of a control set.
std::string appTemplateWith(const QString& control, const QString& key, const QJsonValue& value) {
    QJsonObject root = appTemplate();
    // QJsonArray and QJsonObject are held by value, so every edited copy has to be written back
    // from the inside out: the control into controls, controls into window, window into windows,
    // and windows into root.
    QJsonArray windows = root.value(QStringLiteral("windows")).toArray();
    QJsonObject window = windows.at(0).toObject();
    // An empty control name means the key is set on the window itself.
    if (control.isEmpty()) {
        window.insert(key, value);
    } else {
        QJsonArray controls = window.value(QStringLiteral("controls")).toArray();
        bool found = false;
        // The loop does not stop at the first match, so every control with that name gets the
        // value.
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QJsonObject object = controls.at(i).toObject();
            if (object.value(QStringLiteral("name")).toString() == control) {
                object.insert(key, value);
                controls.replace(i, object);
                found = true;
            }
        }
        // This fails the test when the name is absent. Otherwise the unchanged template would be
        // parsed and might be accepted by mistake.
        EXPECT_TRUE(found) << control.toStdString();
        window.insert(QStringLiteral("controls"), controls);
    }
    windows.replace(0, window);
    root.insert(QStringLiteral("windows"), windows);
    return textOf(root);
}

// Builds a two-number array of the kind used for place, size and iconSize.
QJsonArray pair(double x, double y) {
    return QJsonArray{x, y};
}

TEST(TemplateParser, ReadsTheMainWindowWithItsControlsInAscendingNumber) {
    QFile file(QStringLiteral(":/template/main_window.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The result is tested as a bool and read through ->, so an empty result means the parse was
    // refused.
    const auto set = rt::parseTemplate(file.readAll().toStdString());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->windows.size(), 1u);
    const rt::WindowTemplate& window = set->windows.front();
    // The number is written as a hex string in the JSON, as the cases below show with "0x1", and
    // is read into an unsigned value.
    EXPECT_EQ(window.number, 0x52010001u);
    EXPECT_EQ(window.title, QString::fromUtf8("截图工具"));
    EXPECT_EQ(window.size, QSize(265, 496));
    ASSERT_EQ(window.controls.size(), 26u);
    // The comparison is strict, so two controls sharing a number would also fail this check.
    for (std::size_t i = 1; i < window.controls.size(); ++i) {
        EXPECT_LT(window.controls[i - 1].number, window.controls[i].number);
    }
    EXPECT_EQ(window.controls.front().name, "窗口EX1");
    EXPECT_EQ(window.controls.back().name, "时钟3");
    std::size_t bound = 0;
    for (const rt::ControlTemplate& control : window.controls) {
        bound += control.events.size();
    }
    EXPECT_EQ(bound, 14u);  // fourteen control events, plus the window's created event
    EXPECT_EQ(window.events.size(), 1u);
}

TEST(TemplateParser, RejectsMalformedData) {
    // Each entry breaks one rule. In order: the text is empty, the root is not an object, windows
    // is missing, windows is not an array, the number is not numeric, place has one element, the
    // width is zero, controls is missing, a control name is empty, the period is fractional, an
    // events key is "zero", a skin is undeclared, and the number is 0x100000000, one past the
    // largest 32-bit value.
    const char* const cases[] = {
        "",
        "[]",
        "{}",
        R"({"windows": {}})",
        R"({"windows": [{"number": "x", "place": [0, 0], "size": [1, 1], "controls": []}]})",
        R"({"windows": [{"number": "0x1", "place": [0], "size": [1, 1], "controls": []}]})",
        R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [0, 1], "controls": []}]})",
        R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [1, 1]}]})",
        R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [1, 1], "controls": [
            {"kind": "Timer", "name": "", "number": "1", "place": [0, 0], "size": [1, 1]}]}]})",
        R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [1, 1], "controls": [
            {"kind": "Timer", "name": "T", "number": "1", "place": [0, 0], "size": [1, 1],
             "period": 1.5}]}]})",
        R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [1, 1], "controls": [
            {"kind": "Timer", "name": "T", "number": "1", "place": [0, 0], "size": [1, 1],
             "events": {"zero": "h"}}]}]})",
        R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [1, 1], "controls": [
            {"kind": "LabelEx", "name": "L", "number": "1", "place": [0, 0], "size": [1, 1],
             "skin": "undeclared"}]}]})",
        R"({"windows": [{"number": "0x100000000", "place": [0, 0], "size": [1, 1], "controls": []}]})",
    };
    for (const char* data : cases) {
        EXPECT_FALSE(rt::parseTemplate(data)) << data;
    }
}

// Parsing accepts the kind "Gauge" and records it as ControlKind::Unknown instead of failing.
TEST(TemplateParser, AnUnknownKindIsLeftForLoadingToRefuse) {
    const auto set =
        rt::parseTemplate(R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [1, 1],
        "controls": [{"kind": "Gauge", "name": "G", "number": "1", "place": [0, 0], "size": [1, 1]}]}]})");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->windows.front().controls.front().kind, rt::ControlKind::Unknown);
}

TEST(TemplateParser, RefusesPlacesAndSizesNoWindowCanHold) {
    const QString window;  // the window's own fields
    const QString button = QStringLiteral("超级按钮EX1");
    const QString edit = QStringLiteral("编辑框EX1");
    const QString timer = QStringLiteral("时钟1");
    const QString frame = QStringLiteral("窗口EX1");
    // The int32 limits are written as doubles, because JSON numbers are doubles.
    const double max = 2147483647.0;
    const double min = -2147483648.0;
    struct Case {
        QString control;
        const char* key;
        QJsonArray value;
        bool accepted;
    };
    // Together the cases bound iconSize to 0..1024 per side (1024 is accepted, 1025 is refused),
    // control and window sizes to 0..10000, and places to -32768..32767.
    const Case cases[] = {
        // Icons are scaled once to their size: a few gigabytes must not be asked for.
        {button, "iconSize", pair(max, max), false},
        {button, "iconSize", pair(65536, 65536), false},
        {button, "iconSize", pair(1025, 1), false},
        {button, "iconSize", pair(32, 1025), false},
        {button, "iconSize", pair(-1, 32), false},
        {button, "iconSize", pair(1024, 1024), true},
        {button, "iconSize", pair(0, 0), true},
        {frame, "iconSize", pair(max, max), false},
        // A control's rectangle must not overflow when its place and size are added.
        {edit, "size", pair(max, 32), false},
        {edit, "size", pair(145, max), false},
        {edit, "size", pair(10001, 32), false},
        {edit, "size", pair(10000, 10000), true},
        {edit, "size", pair(0, 0), true},
        {edit, "place", pair(max - 100, 0), false},
        {edit, "place", pair(0, min), false},
        {edit, "place", pair(32768, 0), false},
        {edit, "place", pair(-32769, 0), false},
        {edit, "place", pair(32767, -32768), true},
        {timer, "place", pair(max, max), false},
        {timer, "size", pair(max, max), false},
        {window, "place", pair(max, 0), false},
        {window, "place", pair(-32768, 32767), true},
        {window, "size", pair(max, 496), false},
        {window, "size", pair(265, 10001), false},
        {window, "size", pair(10000, 10000), true},
    };
    for (const Case& c : cases) {
        // Each case starts from the real template, so only the named field is out of range.
        const std::string data = appTemplateWith(c.control, QLatin1String(c.key), c.value);
        EXPECT_EQ(rt::parseTemplate(data).has_value(), c.accepted)
            << c.control.toStdString() << " " << c.key << " " << c.value[0].toDouble() << ", "
            << c.value[1].toDouble();
    }
}

TEST(TemplateParser, RefusesTemplatesLargerThanItsBound) {
    // Padding after the data keeps it valid JSON; only its byte size changes.
    std::string data = textOf(appTemplate());
    // The template must start below the bound so that there is room to pad it.
    ASSERT_LT(data.size(), rt::kMaxTemplateBytes);
    // Exactly kMaxTemplateBytes bytes is accepted and one more byte is refused, so the bound
    // includes its own value.
    data.resize(rt::kMaxTemplateBytes, ' ');
    EXPECT_TRUE(rt::parseTemplate(data));
    data.push_back(' ');
    EXPECT_FALSE(rt::parseTemplate(data));
}

}  // namespace

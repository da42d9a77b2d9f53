#include <gtest/gtest.h>

#include <QFile>

#include "runtime/window_template.h"

namespace {

TEST(TemplateParser, ReadsTheMainWindowWithItsControlsInAscendingNumber) {
    QFile file(QStringLiteral(":/template/main_window.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto set = rt::parseTemplate(file.readAll().toStdString());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->windows.size(), 1u);
    const rt::WindowTemplate& window = set->windows.front();
    EXPECT_EQ(window.number, 0x52010001u);
    EXPECT_EQ(window.title, QString::fromUtf8("截图工具"));
    EXPECT_EQ(window.size, QSize(265, 496));
    ASSERT_EQ(window.controls.size(), 26u);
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

TEST(TemplateParser, AnUnknownKindIsLeftForLoadingToRefuse) {
    const auto set =
        rt::parseTemplate(R"({"windows": [{"number": "0x1", "place": [0, 0], "size": [1, 1],
        "controls": [{"kind": "Gauge", "name": "G", "number": "1", "place": [0, 0], "size": [1, 1]}]}]})");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->windows.front().controls.front().kind, rt::ControlKind::Unknown);
}

}  // namespace

// The runtime with a small program of its own: start-up order, clean-up routines, event
// bindings, timers and the fatal errors.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/inspector.h"
#include "runtime/runtime.h"
#include "runtime/services.h"
#include "support/recording_shutdown_operation.h"
#include "support/throwing_reporter.h"
#include "support/virtual_time_source.h"
#include "text/gbk.h"

namespace {

// The test window's number. kTimer and kLabel address its controls by the numbers that kControls
// gives them (0x1 and 0x2).
constexpr std::uint32_t kWindow = 0x10;
constexpr rt::ControlRef kTimer{kWindow, 1};
constexpr rt::ControlRef kLabel{kWindow, 2};

// What the handlers of this test program saw, in order.
std::vector<std::string> journal;
// ScriptedLoop runs this in place of real event handling, with the runtime under test. Tests set
// it before run(), and SetUp clears it.
std::function<void(rt::Runtime&)> inLoop;

using test_support::FatalReported;

// The Runtime of the run in progress. ScriptedLoop needs it to call inLoop, because the runtime
// calls run() without passing itself.
rt::Runtime* current = nullptr;

class ScriptedLoop final : public rt::MessageLoop {
  public:
    // Records "loop", runs the scripted steps once and returns, so runMessageLoop ends when they
    // are done; quit() only records that the runtime asked to stop.
    void run() override {
        journal.push_back("loop");
        if (inLoop) {
            inLoop(*current);
        }
    }
    void quit() override { journal.push_back("quit"); }
};

void cleanupA() {
    journal.push_back("cleanup A");
}
void cleanupB() {
    journal.push_back("cleanup B");
}

// Records whether the window is visible when created fires; the expected "created (hidden)" shows
// the event comes before the window is shown. It also sets the label text that
// PropertiesKeepTheirDeclaredTypes reads back.
void onCreated(rt::Runtime& rt) {
    QWidget* window = rt.inspector().windowWidget(kWindow);
    journal.push_back(window->isVisible() ? "created (shown)" : "created (hidden)");
    rt.setText(kLabel, rt::LabelEx::Caption, "set by created");
}
void onMoved(rt::Runtime&) {
    journal.push_back("position");
}
void onResized(rt::Runtime&) {
    journal.push_back("size");
}
void onTick(rt::Runtime&) {
    journal.push_back("tick");
}
// Like the program's own change handlers: it writes to its window.
void onEdited(rt::Runtime& rt) {
    journal.push_back("edited");
    rt.setText(kLabel, rt::LabelEx::Caption, "edited");
}

// The test program's entry point. The journal entries its steps leave are what
// LoadsCreatesShowsThenLoopsAndCleansUpInOrder checks.
int entry(rt::Runtime& rt) {
    rt.initialise();
    rt.registerCleanup(cleanupA);
    rt.registerCleanup(cleanupB);
    rt.registerCleanup(cleanupA);  // already there: adds nothing
    rt.loadWindow(kWindow);
    journal.push_back(rt.inspector().windowWidget(kWindow)->isVisible() ? "shown" : "not shown");
    rt.runMessageLoop();
    return 0;
}

// Binds the names used in the templates' events maps to handlers; an unbound name fails the load,
// as the "handler unknown" case shows.
const rt::HandlerBinding kHandlers[] = {{"created", onCreated},
                                        {"moved", onMoved},
                                        {"resized", onResized},
                                        {"tick", onTick},
                                        {"edited", onEdited}};

// Builds a one-window template whose events bind created, moved and resized. The number defaults
// to kWindow's 0x10, so passing another, such as 0x11, leaves entry() with no window to load.
std::string templateWith(const std::string& controls, const std::string& number = "0x10") {
    return R"({"windows": [{"name": "w", "number": ")" + number +
           R"(", "title": "t", "place": [0, 0], "size": [100, 80],
               "events": {"0": "created", "3": "moved", "4": "resized"},
               "controls": [)" +
           controls + "]}]}";
}

// A label and a timer whose period is 0, so the timer starts stopped and ticks only after a test
// sets a period.
const std::string kControls = R"(
    {"kind": "LabelEx", "name": "L", "number": "0x2", "place": [0, 0], "size": [50, 20], "text": "hi"},
    {"kind": "Timer", "name": "T", "number": "0x1", "place": [0, 0], "size": [1, 1], "period": 0,
     "events": {"0": "tick"}})";

class RuntimeTest : public ::testing::Test {
  protected:
    // journal and inLoop are globals shared by every test, so each test starts them afresh.
    void SetUp() override {
        journal.clear();
        inLoop = nullptr;
    }

    // Runs the test program on `data`; returns the fatal error text, or "" when none came.
    std::string run(std::optional<std::string> data) {
        // The data lambda holds its own copy of the optional; nullopt gives the "template
        // unreadable" case.
        rt::Services services{time, shutdown, reporter, loop, [data] { return data; }};
        rt::Runtime runtime(rt::Program{entry, kHandlers}, services);
        current = &runtime;
        try {
            runtime.run();
        } catch (const FatalReported& fatal) {
            return fatal.text;
        }
        return "";
    }

    // Fixtures are fresh for each test. The virtual clock moves only when a test calls advance(),
    // which makes timer ticks countable.
    timing::VirtualTimeSource time;
    power::RecordingShutdownOperation shutdown;
    test_support::ThrowingReporter reporter;
    ScriptedLoop loop;
};

TEST_F(RuntimeTest, LoadsCreatesShowsThenLoopsAndCleansUpInOrder) {
    EXPECT_EQ(run(templateWith(kControls)), "");
    // Expected order: created, then position and size, all before the window shows. The loop runs
    // after that, then each clean-up once, in registration order, despite cleanupA being
    // registered twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"created (hidden)", "position", "size", "shown",
                                                 "loop", "cleanup A", "cleanup B"}));
}

TEST_F(RuntimeTest, FatalErrorsShowTheirTextAndSkipTheCleanUp) {
    // The text that opens every fatal error message.
    const std::string heading = "运行时出错!\r\n\r\n错误信息：";
    struct Case {
        const char* what;
        std::optional<std::string> data;
        std::string text;
    };
    const Case cases[] = {
        {"template unreadable", std::nullopt, heading + "载入窗口模板数据段出错!\r\n"},
        {"template malformed", std::string("{\"windows\": [}"),
         heading + "载入窗口模板数据段出错!\r\n"},
        {"handler unknown",
         templateWith(R"({"kind": "Timer", "name": "T", "number": "1", "place": [0, 0],
             "size": [1, 1], "events": {"0": "nobody"}})"),
         heading + "载入窗口模板数据段出错!\r\n"},
        {"window missing", templateWith(kControls, "0x11"), heading + "载入启动窗口失败\r\n"},
        {"kind unknown",
         templateWith(R"({"kind": "Gauge", "name": "G", "number": "1", "place": [0, 0],
             "size": [1, 1]})"),
         heading + "载入启动窗口失败\r\n"},
        {"picture missing",
         templateWith(R"({"kind": "RadiobuttonsEx", "name": "R", "number": "1",
             "place": [0, 0], "size": [40, 20], "skin": "s"})")
             .insert(1, R"("skins": {"s": ["skin/none.png"]}, )"),
         heading + "载入启动窗口失败\r\n"},
    };
    // SetUp runs once per test, so the journal is cleared for each case.
    for (const Case& c : cases) {
        journal.clear();
        EXPECT_EQ(run(c.data), c.text) << c.what;
        // A fatal error stops the program before its window shows and skips the registered
        // clean-up routines.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "cleanup A"), 0) << c.what;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "shown"), 0) << c.what;
    }
}

// The first control of each kind in the app's own template, without its event bindings (this
// test program has handlers of its own), and the template's named skins.
struct AppControls {
    QJsonObject skins;
    std::vector<QJsonObject> controls;
};

// Reads the app's template from the Qt resources. It keeps the first control of each kind, in
// template order, without its events, since those name handlers that kHandlers lacks.
AppControls appControlsOfEachKind() {
    QFile file(QStringLiteral(":/template/main_window.json"));
    // A failed open is recorded but not fatal; the function then returns no controls.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject app = QJsonDocument::fromJson(file.readAll()).object();
    AppControls found{app.value(QLatin1String("skins")).toObject(), {}};
    std::vector<QString> kinds;
    const QJsonArray controls = app.value(QLatin1String("windows"))
                                    .toArray()
                                    .first()
                                    .toObject()
                                    .value(QLatin1String("controls"))
                                    .toArray();
    for (const QJsonValue& value : controls) {
        QJsonObject control = value.toObject();
        const QString kind = control.value(QLatin1String("kind")).toString();
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
            control.remove(QLatin1String("events"));
            found.controls.push_back(control);
        }
    }
    return found;
}

// `data` with `skins` as its named skins.
std::string withSkins(std::string data, const QJsonObject& skins) {
    // Index 1 is just inside the template's opening brace, so the skins key lands before
    // "windows".
    return data.insert(
        1,
        "\"skins\": " + QJsonDocument(skins).toJson(QJsonDocument::Compact).toStdString() + ", ");
}

std::string templateOf(const QJsonObject& skins, const QJsonObject& control) {
    // kControls stays in the template because onCreated writes to kLabel.
    const QByteArray json = QJsonDocument(control).toJson(QJsonDocument::Compact);
    return withSkins(templateWith(kControls + ", " + json.toStdString()), skins);
}

// Every way of naming one picture that is not there: each picture field of the control, each
// entry of its picture lists and of the skin it names.
struct MissingPicture {
    std::string where;
    QJsonObject skins;
    QJsonObject control;
};

std::vector<MissingPicture> eachPictureMissing(const QJsonObject& skins,
                                               const QJsonObject& control) {
    const QString none = QStringLiteral("skin/none.png");
    std::vector<MissingPicture> cases;
    // The frame's title icon is stored switched off: nothing loads or draws it.
    const bool frame = control.value(QLatin1String("kind")).toString() == QLatin1String("WindowEx");
    for (const char* field : {"background", "icon"}) {
        // Only fields the control already has are patched, so each case removes exactly one
        // picture.
        if (control.contains(QLatin1String(field)) && !(frame && std::string(field) == "icon")) {
            QJsonObject patched = control;
            patched.insert(QLatin1String(field), none);
            cases.push_back({field, skins, patched});
        }
    }
    for (const char* field : {"minimiseLooks", "closeLooks"}) {
        const QJsonArray looks = control.value(QLatin1String(field)).toArray();
        // Each entry is replaced in turn, giving one case per index; for example, a three-entry
        // closeLooks gives closeLooks0 to closeLooks2.
        for (qsizetype i = 0; i < looks.size(); ++i) {
            QJsonArray patchedLooks = looks;
            patchedLooks.replace(i, none);
            QJsonObject patched = control;
            patched.insert(QLatin1String(field), patchedLooks);
            cases.push_back({field + std::to_string(i), skins, patched});
        }
    }
    const QString skin = control.value(QLatin1String("skin")).toString();
    const QJsonArray pictures = skins.value(skin).toArray();
    // Here the skin map is patched, not the control, so the check covers every picture of the skin
    // the control names.
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        QJsonArray patchedPictures = pictures;
        patchedPictures.replace(i, none);
        QJsonObject patchedSkins = skins;
        patchedSkins.insert(skin, patchedPictures);
        cases.push_back({"skin " + skin.toStdString() + std::to_string(i), patchedSkins, control});
    }
    return cases;
}

// The controls draw only what the template gives them, so a control whose pictures are not all
// there must never be created, let alone shown.
TEST_F(RuntimeTest, AControlLackingAnyOfItsPicturesFailsTheLoad) {
    const std::string loadFailed = "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n";
    const AppControls app = appControlsOfEachKind();
    int pictured = 0;
    for (const QJsonObject& control : app.controls) {
        const std::string kind = control.value(QLatin1String("kind")).toString().toStdString();
        journal.clear();
        // The unpatched control must load, so each failure below is owed to the one missing
        // picture alone; ASSERT stops the test otherwise.
        ASSERT_EQ(run(templateOf(app.skins, control)), "") << kind << " as the app has it";
        for (const MissingPicture& missing : eachPictureMissing(app.skins, control)) {
            ++pictured;
            journal.clear();
            EXPECT_EQ(run(templateOf(missing.skins, missing.control)), loadFailed)
                << kind << ": " << missing.where;
            EXPECT_EQ(std::count(journal.begin(), journal.end(), "shown"), 0) << missing.where;
        }
    }
    // A lower bound on the cases, so a template with fewer pictures than expected fails here
    // rather than testing less.
    EXPECT_GE(pictured, 20 + 6 + 1 + 7 + 1);  // edit, radio, progress, frame, button icon

    // An edit skin one picture short is as incomplete as one with a picture missing.
    const auto edit = std::find_if(app.controls.begin(), app.controls.end(), [](const auto& c) {
        return c.value(QLatin1String("kind")).toString() == QLatin1String("EditboxEx");
    });
    ASSERT_NE(edit, app.controls.end());
    QJsonObject shortSkins = app.skins;
    QJsonArray editPictures = shortSkins.value(QLatin1String("edit")).toArray();
    // Drops the edit skin's last picture, leaving a list one short.
    editPictures.removeLast();
    shortSkins.insert(QLatin1String("edit"), editPictures);
    EXPECT_EQ(run(templateOf(shortSkins, *edit)), loadFailed);
}

TEST_F(RuntimeTest, PropertiesKeepTheirDeclaredTypes) {
    std::string fatal;
    inLoop = [&](rt::Runtime& rt) {
        EXPECT_EQ(gbk::toUtf8(rt.text(kLabel, rt::LabelEx::Caption)), "set by created");
        EXPECT_EQ(rt.integer(kLabel, rt::Common::Width), 50);
        EXPECT_TRUE(rt.boolean(kLabel, rt::Common::Visible));
        // Writing an integer to a text property ends the run with the type-mismatch text expected
        // below.
        rt.setInteger(kLabel, rt::LabelEx::Caption, 5);  // a text property
    };
    fatal = run(templateWith(kControls));
    EXPECT_EQ(fatal, "运行时出错!\r\n\r\n错误信息：控件属性类型不符\r\n");

    // Reading a property the label lacks, and then a control the window lacks, each end the run
    // with their own fatal text.
    inLoop = [](rt::Runtime& rt) { rt.text(kLabel, 9); };
    EXPECT_EQ(run(templateWith(kControls)), "运行时出错!\r\n\r\n错误信息：控件属性不存在\r\n");

    inLoop = [](rt::Runtime& rt) { rt.text(rt::ControlRef{kWindow, 77}, 8); };
    EXPECT_EQ(run(templateWith(kControls)), "运行时出错!\r\n\r\n错误信息：控件不存在\r\n");
}

TEST_F(RuntimeTest, TimerPeriodRules) {
    std::vector<std::int64_t> ticks;
    inLoop = [&](rt::Runtime& rt) {
        // Counts the "tick" entries that appear while the virtual clock advances by `ms`.
        const auto ticksAfter = [&](std::int64_t ms) {
            const auto before = std::count(journal.begin(), journal.end(), "tick");
            time.advance(ms);
            return std::count(journal.begin(), journal.end(), "tick") - before;
        };
        rt.setInteger(kTimer, rt::Timer::Period, -5);  // counts as 0: stays stopped
        EXPECT_EQ(rt.integer(kTimer, rt::Timer::Period), 0);
        EXPECT_EQ(ticksAfter(5000), 0);

        rt.setInteger(kTimer, rt::Timer::Period, 1000);
        // At period 1000, no tick at 999 ms and one at exactly 1000.
        EXPECT_EQ(ticksAfter(999), 0);
        EXPECT_EQ(ticksAfter(1), 1);
        EXPECT_EQ(ticksAfter(500), 0);
        rt.setInteger(kTimer, rt::Timer::Period, 1000);  // the same period: the phase stays
        // The phase was kept, so 500 more ms completes the period that began at the last tick.
        EXPECT_EQ(ticksAfter(500), 1);
        EXPECT_EQ(ticksAfter(300), 0);
        rt.setInteger(kTimer, rt::Timer::Period, 400);  // a new period: one whole period from now
        EXPECT_EQ(ticksAfter(399), 0);
        EXPECT_EQ(ticksAfter(1), 1);
        rt.setInteger(kTimer, rt::Timer::Period, 0);
        EXPECT_EQ(ticksAfter(10000), 0);
        rt.setInteger(kTimer, rt::Timer::Period, 0);  // stopping a stopped timer changes nothing
        EXPECT_EQ(rt.integer(kTimer, rt::Timer::Period), 0);
    };
    EXPECT_EQ(run(templateWith(kControls)), "");
}

TEST_F(RuntimeTest, ATemplatePeriodStartsTheTimerAtCreation) {
    // 2500 ms at the template's period of 1000 gives ticks at 1000 and 2000: two.
    inLoop = [&](rt::Runtime&) { time.advance(2500); };
    const std::string controls = R"({"kind": "Timer", "name": "T", "number": "1", "place": [0, 0],
        "size": [1, 1], "period": 1000, "events": {"0": "tick"}},
        {"kind": "LabelEx", "name": "L", "number": "2", "place": [0, 0], "size": [50, 20]})";
    EXPECT_EQ(run(templateWith(controls)), "");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tick"), 2);
}

TEST_F(RuntimeTest, ClosingTheLastWindowStopsItsTimersAndQuitsTheLoop) {
    inLoop = [&](rt::Runtime& rt) {
        // The timer runs before the close, so zero ticks over the next 1000 ms shows that closing
        // stopped it.
        rt.setInteger(kTimer, rt::Timer::Period, 100);
        rt.inspector().windowWidget(kWindow)->close();
        time.advance(1000);
        EXPECT_TRUE(rt.inspector().loadedWindows().empty());
    };
    EXPECT_EQ(run(templateWith(kControls)), "");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tick"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "quit"), 1);
}

// Whatever order the template gives, the frame lies under every control and its title buttons
// over them, where a control overlaps the title strip.
TEST_F(RuntimeTest, TheFrameLiesUnderTheControlsAndItsTitleButtonsOverThem) {
    const std::string controls = R"(
        {"kind": "LabelEx", "name": "Before", "number": "2", "place": [0, 0], "size": [100, 80]},
        {"kind": "WindowEx", "name": "F", "number": "4", "place": [0, 0], "size": [60, 60],
         "background": "skin/background.png",
         "minimiseLooks": ["skin/title_minimise_normal.png", "skin/title_minimise_hover.png",
                           "skin/title_minimise_pressed.png"],
         "closeLooks": ["skin/title_close_normal.png", "skin/title_close_hover.png",
                        "skin/title_close_pressed.png"]},
        {"kind": "LabelEx", "name": "After", "number": "5", "place": [0, 0], "size": [100, 30]})";
    inLoop = [](rt::Runtime& rt) {
        rt::Inspector& inspector = rt.inspector();
        QWidget* window = inspector.windowWidget(kWindow);
        const QObjectList stack = window->children();  // bottom first
        const auto depth = [&](const char* name) {
            return stack.indexOf(inspector.control(name)->widget());
        };
        // A lower index lies lower in the stacking order: the frame must be under both labels,
        // whether it is listed before or after them.
        EXPECT_LT(depth("F"), depth("Before"));
        EXPECT_LT(depth("F"), depth("After"));
        for (const auto which : {rt::TitleBarButton::Minimise, rt::TitleBarButton::Close}) {
            QAbstractButton* button = inspector.titleBarButton(kWindow, which);
            ASSERT_NE(button, nullptr);
            // childAt gives the topmost child at a point, so each button must be over the After
            // label, which covers the title strip.
            EXPECT_EQ(window->childAt(button->geometry().center()), button);
        }
    };
    EXPECT_EQ(run(templateWith(controls)), "");
}

TEST_F(RuntimeTest, AWindowWithoutAFrameHasNoTitleBarButtons) {
    inLoop = [](rt::Runtime& rt) {
        // Title bar buttons come only with a WindowEx frame, which kControls lacks.
        EXPECT_EQ(rt.inspector().titleBarButton(kWindow, rt::TitleBarButton::Close), nullptr);
    };
    EXPECT_EQ(run(templateWith(kControls)), "");
}

TEST_F(RuntimeTest, InputThatArrivesAfterTheCloseIsDropped) {
    // Keys typed right behind Esc are still queued for the edit box when its window is gone.
    inLoop = [&](rt::Runtime& rt) {
        auto* box = rt.inspector().windowWidget(kWindow)->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        // '4' reaches the open window and fires edited once; the two keys after the close must be
        // dropped, as the count of 1 below checks.
        QTest::keyClick(box, '4');
        rt.inspector().windowWidget(kWindow)->close();
        QTest::keyClick(box, '5');
        QTest::keyClick(box, '5');
    };
    const std::string controls = kControls + R"(,
        {"kind": "EditboxEx", "name": "E", "number": "0x3", "place": [0, 20], "size": [50, 20],
         "skin": "edit", "events": {"0": "edited"}})";
    // The edit box names the "edit" skin, so the app's skins are added for it to load.
    EXPECT_EQ(run(withSkins(templateWith(controls), appControlsOfEachKind().skins)), "");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "edited"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "quit"), 1);
}

}  // namespace

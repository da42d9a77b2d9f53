// The skinned widgets behind each control kind, and the mapping of their own properties.
#include <QObject>

#include <array>

#include "controls/edit_box.h"
#include "controls/fonts.h"
#include "controls/frame_decoration.h"
#include "controls/skin_label.h"
#include "controls/skin_progress_bar.h"
#include "controls/skin_radio_button.h"
#include "controls/super_button.h"
#include "runtime/control.h"
#include "runtime/widget_controls.h"
#include "text/gbk.h"

namespace rt {
namespace {

// Controls hold their texts as GBK bytes while widgets take QString, so this decodes through
// UTF-8; bytes GBK does not define come out as U+FFFD.
QString fromGbk(std::string_view text) {
    return QString::fromStdString(gbk::toUtf8(text));
}

// A spec changes only family, pixel size, boldness and antialiasing on a copy of the widget's
// font, so its other attributes survive.
QFont fontOf(const std::optional<FontSpec>& spec, const QFont& fallback) {
    if (!spec) {
        return fallback;
    }
    QFont font(fallback);
    font.setFamilies(controls::installedFamilies({spec->family}));
    font.setPixelSize(spec->pixelSize);
    font.setBold(spec->bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Common set-up of a control's widget: place, visibility and enabled state from the template.
void place(QWidget* widget, const ControlTemplate& data) {
    widget->setGeometry(data.place);
    widget->setVisible(data.visible);
    widget->setEnabled(!data.disabled);
}

// Loads pictures by name; false when any is missing or cannot be decoded.
bool loadPictures(const QStringList& names, ControlContext& context, std::vector<QImage>& out) {
    // Stops at the first picture that fails, leaving the ones before it in `out`; every caller
    // then discards `out`. An empty list succeeds with nothing added.
    for (const QString& name : names) {
        QImage picture = context.picture(name);
        if (picture.isNull()) {
            return false;
        }
        out.push_back(std::move(picture));
    }
    return true;
}

class WidgetControl : public Control {
  public:
    // The window owns the widget, as Qt parents do; it goes when the window goes.
    WidgetControl(const ControlTemplate& data, QWidget* widget) : Control(data), widget_(widget) {}
    // Being a QPointer, this turns null once Qt has deleted the widget with its window, rather
    // than dangling.
    QWidget* widget() const override { return widget_.data(); }

  protected:
    QPointer<QWidget> widget_;
};

class FrameControl final : public WidgetControl {
  public:
    // The title-bar setting is only stored: reading and writing it changes nothing on screen.
    FrameControl(const ControlTemplate& data, controls::FrameDecoration* frame)
        : WidgetControl(data, frame), frame_(frame), titleBarSetting_(data.titleBarSetting) {}

    // The frame lies under every control, its title buttons over them.
    void windowComplete() override {
        // This runs once every control exists, so lowering the frame puts it beneath all of them.
        frame_->lower();
        frame_->raiseTitleButtons();
    }
    QAbstractButton* titleBarButton(TitleBarButton which) const override {
        // Any value other than Close gives the minimise button.
        return which == TitleBarButton::Close ? frame_->closeButton() : frame_->minimiseButton();
    }

  protected:
    Value getOwn(int) const override { return titleBarSetting_; }
    void setOwn(int, const Value& value) override {
        titleBarSetting_ = std::get<std::int32_t>(value);
    }

  private:
    controls::FrameDecoration* frame_;
    std::int32_t titleBarSetting_;
};

class ButtonControl final : public WidgetControl {
  public:
    using WidgetControl::WidgetControl;

  protected:
    // The one own property is "disabled", the inverse of the widget's enabled state, whatever the
    // index.
    Value getOwn(int) const override { return !widget_->isEnabled(); }
    void setOwn(int, const Value& value) override { widget_->setEnabled(!std::get<bool>(value)); }
};

class EditControl final : public WidgetControl {
  public:
    EditControl(const ControlTemplate& data, controls::EditBox* box)
        : WidgetControl(data, box), box_(box) {}

  protected:
    Value getOwn(int index) const override {
        switch (index) {
            case EditboxEx::Content:
                return box_->contentGbk();
            case EditboxEx::MaxLength:
                return std::int32_t{box_->maxLengthBytes()};
            default:
                // Any index other than Content and MaxLength is the disabled property.
                return !box_->isEnabled();
        }
    }
    void setOwn(int index, const Value& value) override {
        switch (index) {
            case EditboxEx::Content:
                box_->setContentGbk(std::get<std::string>(value));
                return;
            case EditboxEx::MaxLength:
                // A negative limit is stored as 0.
                box_->setMaxLengthBytes(std::max(std::get<std::int32_t>(value), 0));
                return;
            default:
                box_->setEnabled(!std::get<bool>(value));
        }
    }

  private:
    controls::EditBox* box_;
};

class LabelControl final : public WidgetControl {
  public:
    LabelControl(const ControlTemplate& data, controls::SkinLabel* label, std::string caption)
        : WidgetControl(data, label), label_(label), caption_(std::move(caption)) {}

  protected:
    // The caption is kept as written, so what is read back is byte for byte what was written.
    Value getOwn(int) const override { return caption_; }
    // The bytes are kept before decoding, so reading back returns them unchanged even where the
    // widget shows U+FFFD.
    void setOwn(int, const Value& value) override {
        caption_ = std::get<std::string>(value);
        label_->setCaption(fromGbk(caption_));
    }

  private:
    controls::SkinLabel* label_;
    std::string caption_;
};

class ProgressControl final : public WidgetControl {
  public:
    ProgressControl(const ControlTemplate& data, controls::SkinProgressBar* bar)
        : WidgetControl(data, bar), bar_(bar) {}

  protected:
    Value getOwn(int index) const override {
        // Any index other than Position reads, and below writes, the maximum.
        return index == ProgressbarEx::Position ? bar_->position() : bar_->maximum();
    }
    void setOwn(int index, const Value& value) override {
        if (index == ProgressbarEx::Position) {
            bar_->setPosition(std::get<std::int32_t>(value));
        } else {
            bar_->setMaximum(std::get<std::int32_t>(value));
        }
    }

  private:
    controls::SkinProgressBar* bar_;
};

class RadioControl final : public WidgetControl {
  public:
    RadioControl(const ControlTemplate& data, controls::SkinRadioButton* radio)
        : WidgetControl(data, radio), radio_(radio) {}

  protected:
    Value getOwn(int) const override { return radio_->isCheckedState(); }
    void setOwn(int, const Value& value) override {
        radio_->setCheckedByProgram(std::get<bool>(value));
    }

  private:
    controls::SkinRadioButton* radio_;
};

// Needs the background and three loaded pictures for each title button. The template reader checks
// the counts only when the lists are present, so an omitted list arrives here empty and fails the
// size test. Any missing picture gives no control.
std::unique_ptr<Control> createFrame(const ControlTemplate& data, ControlContext& context) {
    const QImage background = context.picture(data.background);
    std::vector<QImage> minimise, close;
    if (background.isNull() || !loadPictures(data.minimiseLooks, context, minimise) ||
        !loadPictures(data.closeLooks, context, close) || minimise.size() != 3 ||
        close.size() != 3) {
        return nullptr;
    }
    auto* frame = new controls::FrameDecoration(context.window, background,
                                                {minimise[0], minimise[1], minimise[2]},
                                                {close[0], close[1], close[2]});
    // The frame covers the whole window whatever place it is stored with.
    frame->setGeometry(QRect(QPoint(0, 0), context.window->size()));
    frame->setVisible(data.visible);
    frame->setEnabled(!data.disabled);
    return std::make_unique<FrameControl>(data, frame);
}

std::unique_ptr<Control> createButton(const ControlTemplate& data, ControlContext& context) {
    QImage icon;
    // The picture is looked up only when an icon is named; no name gives a button with a null
    // icon, while a named icon that cannot load gives no control.
    if (!data.icon.isEmpty() && (icon = context.picture(data.icon)).isNull()) {
        return nullptr;
    }
    auto* button = new controls::SuperButton(context.window);
    button->setCaption(data.text);
    button->setCaptionColor(data.color);
    button->setIconPicture(icon, data.iconDrawSize);
    place(button, data);
    QObject::connect(button, &QAbstractButton::clicked,
                     [raise = context.raise] { raise(SuperbuttonEx::Click, 0, 0); });
    return std::make_unique<ButtonControl>(data, button);
}

std::unique_ptr<Control> createEdit(const ControlTemplate& data, ControlContext& context) {
    std::vector<QImage> pictures;
    std::optional<controls::EditSkin> skin;
    // The pictures must load and also form a skin EditSkin::fromPictures accepts; either failure
    // gives no control.
    if (!loadPictures(data.pictures, context, pictures) ||
        !(skin = controls::EditSkin::fromPictures(pictures))) {
        return nullptr;
    }
    auto* box = new controls::EditBox(context.window);
    box->setSkin(std::move(*skin));
    box->setFont(fontOf(data.font, box->font()));
    box->setTextColor(data.color);
    box->setMaxLengthBytes(std::max(data.maxLength, 0));
    // The template text is UTF-8 and the box holds GBK, so characters GBK cannot hold are stored
    // as "?".
    box->setContentGbk(gbk::fromUtf8(data.text.toStdString()));
    place(box, data);
    // One copy of the raiser serves all three connections; only the mouse signals pass real
    // coordinates.
    const auto raise = context.raise;
    QObject::connect(box, &controls::EditBox::userEdited,
                     [raise] { raise(EditboxEx::ContentChanged, 0, 0); });
    QObject::connect(box, &controls::EditBox::leftPressed,
                     [raise](int x, int y) { raise(EditboxEx::LeftPressed, x, y); });
    QObject::connect(box, &controls::EditBox::leftReleased,
                     [raise](int x, int y) { raise(EditboxEx::LeftReleased, x, y); });
    return std::make_unique<EditControl>(data, box);
}

std::unique_ptr<Control> createLabel(const ControlTemplate& data, ControlContext& context) {
    auto* label = new controls::SkinLabel(context.window);
    // Converting to GBK first and showing the decoded result makes the display match what reading
    // the caption returns, "?" substitutions included.
    std::string caption = gbk::fromUtf8(data.text.toStdString());
    label->setCaption(fromGbk(caption));
    label->setCaptionColor(data.color);
    label->setCaptionAlignment(data.alignment);
    label->setFont(fontOf(data.font, label->font()));
    place(label, data);
    return std::make_unique<LabelControl>(data, label, std::move(caption));
}

std::unique_ptr<Control> createProgress(const ControlTemplate& data, ControlContext& context) {
    std::vector<QImage> skin;
    // A progress bar takes exactly one picture.
    if (!loadPictures(data.pictures, context, skin) || skin.size() != 1) {
        return nullptr;
    }
    auto* bar = new controls::SkinProgressBar(context.window);
    bar->setSkin(skin.front());
    bar->setInitialValues(data.position, data.minimum, data.maximum);
    place(bar, data);
    return std::make_unique<ProgressControl>(data, bar);
}

std::unique_ptr<Control> createRadio(const ControlTemplate& data, ControlContext& context) {
    std::vector<QImage> skin;
    // A radio button takes exactly six pictures, used in the order the skin lists them.
    if (!loadPictures(data.pictures, context, skin) || skin.size() != 6) {
        return nullptr;
    }
    auto* radio = new controls::SkinRadioButton(context.window);
    radio->setCaption(data.text);
    radio->setCaptionColor(data.color);
    radio->setSkin({skin[0], skin[1], skin[2], skin[3], skin[4], skin[5]});
    radio->setCheckedByProgram(data.checked);
    place(radio, data);
    QObject::connect(radio, &QAbstractButton::clicked,
                     [raise = context.raise] { raise(RadiobuttonsEx::Click, 0, 0); });
    return std::make_unique<RadioControl>(data, radio);
}

}  // namespace

std::unique_ptr<Control> createWidgetControl(const ControlTemplate& data, ControlContext& context) {
    switch (data.kind) {
        case ControlKind::WindowEx:
            return createFrame(data, context);
        case ControlKind::SuperbuttonEx:
            return createButton(data, context);
        case ControlKind::EditboxEx:
            return createEdit(data, context);
        case ControlKind::LabelEx:
            return createLabel(data, context);
        case ControlKind::ProgressbarEx:
            return createProgress(data, context);
        case ControlKind::RadiobuttonsEx:
            return createRadio(data, context);
        // Timer and Unknown kinds, and any kind not listed, give nothing here.
        default:
            return nullptr;
    }
}

}  // namespace rt

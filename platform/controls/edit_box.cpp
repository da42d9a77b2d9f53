#include "controls/edit_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleHints>

#include <algorithm>
#include <limits>

#include "controls/caret_hiding_style.h"
#include "controls/disabled_look.h"
#include "controls/edit_menu_style.h"
#include "controls/nine_slice.h"
#include "text/gbk.h"

namespace controls {
namespace {

// Positions in the skin's picture list.
constexpr std::size_t kBody = 0;
constexpr std::size_t kFocusedBody = 1;
constexpr std::size_t kLeftCap = 2;
constexpr std::size_t kRightCap = 3;
constexpr std::size_t kMenuSeparator = 18;
constexpr std::size_t kMenuHighlight = 19;
// The menu glyphs [12..17], in the order they are drawn.
constexpr std::size_t kCutGlyph = 12;
constexpr std::size_t kCopyGlyph = 13;
constexpr std::size_t kPasteGlyph = 14;
constexpr std::size_t kDeleteGlyph = 15;
constexpr std::size_t kSelectAllGlyph = 16;
constexpr std::size_t kUndoGlyph = 17;

const QMargins kBodyMargins(6, 6, 6, 6);
const QColor kSelectionFill(0x00, 0x88, 0xFF, 0x3C);
const QColor kCaretColour(0, 0, 0);
constexpr int kCaretWidth = 1;

std::size_t gbkLength(const QString& text) {
    return gbk::fromUtf8(text.toStdString()).size();
}

bool isPasteKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Paste) ||
           (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier);
}

// Whether QLineEdit would insert the key's text: the test it applies to a key that is no
// editing command.
bool insertsText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse) {
        return true;
    }
    return first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

QString firstLine(const QString& text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextMargins(2, 0, 2, 0);
    // A drop would insert text past the byte limit; the boxes take typing and pasting only.
    setAcceptDrops(false);
    setStyle(CaretHidingStyle::shared());
    QFont smooth = font();
    smooth.setStyleStrategy(QFont::PreferAntialias);
    setFont(smooth);
    applyPalette();

    connect(this, &QLineEdit::textEdited, this, &EditBox::userEdited);
    connect(this, &QLineEdit::cursorPositionChanged, this, &EditBox::restartCaretBlink);
    connect(this, &QLineEdit::textChanged, this, &EditBox::restartCaretBlink);
    connect(this, &QLineEdit::selectionChanged, this, &EditBox::restartCaretBlink);
}

void EditBox::setSkin(std::vector<QImage> pictures) {
    skin_ = std::move(pictures);
    update();
}

void EditBox::setTextColor(const QColor& colour) {
    textColour_ = colour;
    applyPalette();
}

QColor EditBox::textColor() const {
    return textColour_;
}

std::string EditBox::contentGbk() const {
    return gbk::fromUtf8(text().toStdString());
}

void EditBox::setContentGbk(std::string_view gbkText) {
    setText(QString::fromStdString(gbk::toUtf8(gbkText)));
}

void EditBox::setMaxLengthBytes(int bytes) {
    maxLengthBytes_ = std::max(bytes, 0);
}

int EditBox::maxLengthBytes() const {
    return maxLengthBytes_;
}

std::size_t EditBox::bytesFree() const {
    if (maxLengthBytes_ == 0) {
        return std::numeric_limits<std::size_t>::max();
    }
    const auto limit = static_cast<std::size_t>(maxLengthBytes_);
    const std::size_t used = contentGbk().size();
    return used < limit ? limit - used : 0;
}

QString EditBox::storable(const QString& entered) {
    return QString::fromStdString(gbk::toUtf8(gbk::fromUtf8(entered.toStdString())));
}

void EditBox::insertWithinLimit(const QString& entered) {
    // A single-line box takes a multi-line text up to its first line break.
    const std::string gbkText = gbk::fromUtf8(firstLine(entered).toStdString());
    const std::string_view fitting = gbk::fittingPrefix(gbkText, bytesFree());
    if (fitting.empty()) {
        return;
    }
    insert(QString::fromStdString(gbk::toUtf8(fitting)));  // one change: one textEdited
}

void EditBox::pasteWithinLimit(QClipboard::Mode mode) {
    if (!isReadOnly()) {
        insertWithinLimit(QGuiApplication::clipboard()->text(mode));
    }
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        if (isPasteKey(event)) {
            pasteWithinLimit(QClipboard::Clipboard);
            event->accept();
            return;
        }
        if (insertsText(event)) {
            const QString stored = storable(event->text());
            if (gbkLength(stored) > bytesFree()) {
                event->accept();  // refused whole, as a keystroke is one character
                return;
            }
            if (stored != event->text()) {
                insert(stored);
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const std::string committed = gbk::fromUtf8(event->commitString().toStdString());
    const std::string_view fitting = gbk::fittingPrefix(committed, bytesFree());

    // QLineEdit removes the selection as soon as a composition begins. When nothing of the
    // result can go in, the content must stay as it is, selection included.
    if (fitting.empty() && hasSelectedText() && event->replacementLength() == 0 &&
        (!event->commitString().isEmpty() || bytesFree() == 0)) {
        deselect();  // the caret stays where it is
    }
    QInputMethodEvent limited(event->preeditString(), event->attributes());
    limited.setCommitString(QString::fromStdString(gbk::toUtf8(fitting)), event->replacementStart(),
                            event->replacementLength());
    QLineEdit::inputMethodEvent(&limited);
    event->setAccepted(limited.isAccepted());
}

void EditBox::mousePressEvent(QMouseEvent* event) {
    // After QLineEdit has placed the caret, so that what a handler writes stays.
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit leftPressed(at.x(), at.y());
    }
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the system has one; it keeps to the limit.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit leftReleased(at.x(), at.y());
    }
}

QMenu* EditBox::createEditMenu() {
    auto* menu = new QMenu(this);
    auto glyph = [this](std::size_t index) {
        return index < skin_.size() && !skin_[index].isNull()
                   ? QIcon(QPixmap::fromImage(skin_[index]))
                   : QIcon();
    };
    auto addItem = [&](const QString& label, const char* name, std::size_t glyphIndex, bool enabled,
                       auto&& action) {
        QAction* item = menu->addAction(glyph(glyphIndex), label);
        item->setObjectName(QString::fromLatin1(name));
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, action);
    };
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    addItem(tr("撤销(&U)"), "edit-undo", kUndoGlyph, editable && isUndoAvailable(),
            [this] { undo(); });
    menu->addSeparator();
    addItem(tr("剪切(&T)"), "edit-cut", kCutGlyph, editable && selected, [this] { cut(); });
    addItem(tr("复制(&C)"), "edit-copy", kCopyGlyph, selected, [this] { copy(); });
    addItem(tr("粘贴(&P)"), "edit-paste", kPasteGlyph,
            editable && !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { pasteWithinLimit(QClipboard::Clipboard); });
    addItem(tr("删除(&D)"), "edit-delete", kDeleteGlyph, editable && selected, [this] { del(); });
    menu->addSeparator();
    addItem(tr("全选(&A)"), "select-all", kSelectAllGlyph,
            !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });

    auto picture = [this](std::size_t index) {
        return index < skin_.size() ? skin_[index] : QImage();
    };
    auto* style = new EditMenuStyle(picture(kMenuHighlight), picture(kMenuSeparator));
    style->setParent(menu);
    menu->setStyle(style);
    return menu;
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createEditMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void EditBox::applyPalette() {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Window, Qt::transparent);
    colours.setColor(QPalette::Text, textColour_);
    colours.setColor(QPalette::HighlightedText, textColour_);
    colours.setColor(QPalette::Highlight, kSelectionFill);
    QColor dimmed = textColour_;
    dimmed.setAlphaF(static_cast<float>(kDisabledControlOpacity * dimmed.alphaF()));
    colours.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    colours.setColor(QPalette::Disabled, QPalette::HighlightedText, dimmed);
    setPalette(colours);
}

void EditBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        paintSkin(painter);
    }
    QLineEdit::paintEvent(event);
    if (caretOn_) {
        QPainter painter(this);
        paintCaret(painter);
    }
}

void EditBox::paintSkin(QPainter& painter) const {
    auto picture = [this](std::size_t index) {
        return index < skin_.size() ? skin_[index] : QImage();
    };
    if (!isEnabled()) {
        painter.setOpacity(kDisabledControlOpacity);
    }
    const QImage body = picture(hasFocus() ? kFocusedBody : kBody);
    if (body.isNull()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasFocus() ? QColor(0x3C, 0x8C, 0xE6) : QColor(0xA8, 0xB4, 0xC6));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        return;
    }
    drawNineSlice(painter, rect(), body, kBodyMargins);
    if (hasFocus()) {
        return;  // the caps are drawn in the unfocused colours; the focused body has its own ends
    }
    // The caps round off both ends, scaled to the box's height.
    const QImage leftCap = picture(kLeftCap);
    const QImage rightCap = picture(kRightCap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!leftCap.isNull()) {
        const int capWidth = leftCap.width() * height() / std::max(leftCap.height(), 1);
        painter.drawImage(QRect(0, 0, capWidth, height()), leftCap);
    }
    if (!rightCap.isNull()) {
        const int capWidth = rightCap.width() * height() / std::max(rightCap.height(), 1);
        painter.drawImage(QRect(width() - capWidth, 0, capWidth, height()), rightCap);
    }
}

void EditBox::paintCaret(QPainter& painter) const {
    // QLineEdit's cursor rectangle runs from 5 px left of the caret to the line's full height.
    const QRect around = cursorRect();
    painter.fillRect(QRect(around.left() + 5, around.top(), kCaretWidth, around.height() - 1),
                     kCaretColour);
}

void EditBox::restartCaretBlink() {
    const bool shown = hasFocus() && isEnabled() && !isReadOnly();
    caretOn_ = shown;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (shown && flashTime > 0) {
        caretBlink_.start(flashTime / 2, this);
    } else {
        caretBlink_.stop();
    }
    update();
}

void EditBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == caretBlink_.timerId()) {
        caretOn_ = !caretOn_;
        update();
        return;
    }
    QLineEdit::timerEvent(event);
}

void EditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    restartCaretBlink();
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    restartCaretBlink();
}

void EditBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::PreferAntialias)) {
        // The program sets the template's font; it is always drawn anti-aliased.
        QFont smooth = font();
        smooth.setStyleStrategy(QFont::PreferAntialias);
        setFont(smooth);
    } else if (event->type() == QEvent::EnabledChange) {
        restartCaretBlink();
    }
}

}  // namespace controls

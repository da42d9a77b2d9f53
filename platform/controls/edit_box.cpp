/*
 * A single-line box built on QLineEdit. Typing, input-method commits and pastes are cut to a GBK
 * byte limit before QLineEdit sees them, while the program's own writes skip the limit. Keys, the
 * middle button and the context menu all paste through pasteWithinLimit. The shared style hides
 * Qt's cursor, and CaretBlink paints a black one after QLineEdit has painted. A change of cursor,
 * text, selection, focus or enabled state restarts the blink.
 */
#include "controls/edit_box.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

#include "controls/byte_limit.h"
#include "controls/caret_hiding_style.h"
#include "controls/disabled_look.h"
#include "controls/edit_menu.h"
#include "controls/gbk_text.h"

namespace controls {
namespace {

// Blue at alpha 0x3C, about a quarter opaque, so the skin and the text show through the selection.
const QColor kSelectionFill(0x00, 0x88, 0xFF, 0x3C);

bool isPasteKey(const QKeyEvent* event) {
    // Shift+Insert counts as paste whatever the platform's Paste binding holds.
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
    // Format characters are inserted even under Ctrl.
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl and Ctrl+Shift chords are commands, not text.
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse) {
        return true;
    }
    // The high surrogate of a character beyond the basic plane is not printable on its own, so a
    // well-formed pair counts as text.
    return first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

QString firstLine(const QString& text) {
    // Cuts at the first CR or LF, so "ab\r\ncd" gives "ab". A text with no break comes back whole.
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
    // The shared style hides QLineEdit's cursor, and CaretBlink draws the visible one.
    setStyle(CaretHidingStyle::shared());
    QFont smooth = font();
    smooth.setStyleStrategy(QFont::PreferAntialias);
    setFont(smooth);
    applyPalette();

    // QLineEdit emits textEdited only for user changes, not for setText, which is why
    // setContentGbk raises no userEdited.
    connect(this, &QLineEdit::textEdited, this, &EditBox::userEdited);
    connect(this, &QLineEdit::cursorPositionChanged, this, &EditBox::restartCaretBlink);
    connect(this, &QLineEdit::textChanged, this, &EditBox::restartCaretBlink);
    connect(this, &QLineEdit::selectionChanged, this, &EditBox::restartCaretBlink);
}

void EditBox::setSkin(EditSkin skin) {
    skin_ = std::move(skin);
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
    return toGbk(text());
}

void EditBox::setContentGbk(std::string_view gbkText) {
    setText(fromGbk(gbkText));
}

void EditBox::setMaxLengthBytes(int bytes) {
    // A negative limit becomes 0, which means no limit.
    maxLengthBytes_ = std::max(bytes, 0);
}

int EditBox::maxLengthBytes() const {
    return maxLengthBytes_;
}

std::size_t EditBox::bytesFree() const {
    return controls::bytesFree(text(), maxLengthBytes_);
}

void EditBox::insertWithinLimit(const QString& entered) {
    // A single-line box takes a multi-line text up to its first line break.
    const QString fitting = fittingText(firstLine(entered), bytesFree());
    if (!fitting.isEmpty()) {
        // Inserting an empty text would still remove a selection; skipping it leaves the content
        // as it was.
        insert(fitting);  // one change: one textEdited
    }
}

void EditBox::pasteWithinLimit(QClipboard::Mode mode) {
    // A read-only box takes no paste, whatever route it comes by.
    if (!isReadOnly()) {
        insertWithinLimit(QGuiApplication::clipboard()->text(mode));
    }
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        // Handled before QLineEdit sees the key, so QLineEdit's own paste, which knows nothing of
        // the byte limit, never runs.
        if (isPasteKey(event)) {
            pasteWithinLimit(QClipboard::Clipboard);
            event->accept();
            return;
        }
        if (insertsText(event)) {
            // The limit is checked on the text as it will be stored, not as it was typed.
            const QString stored = storable(event->text());
            // bytesFree counts the selection as used. With a limit of 10 and 10 bytes held, any
            // key is refused even over a selection.
            if (toGbk(stored).size() > bytesFree()) {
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
    // A key whose text fits unchanged, and every other key, takes QLineEdit's own path.
    QLineEdit::keyPressEvent(event);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Only the commit is cut; the preedit is not yet content and passes through.
    const QString fitting = fittingText(event->commitString(), bytesFree());

    // QLineEdit removes the selection as soon as a composition begins. When nothing of the
    // result can go in, the content must stay as it is, selection included.
    if (fitting.isEmpty() && hasSelectedText() && event->replacementLength() == 0 &&
        (!event->commitString().isEmpty() || bytesFree() == 0)) {
        deselect();  // the caret stays where it is
    }
    // A copy with the cut commit goes to QLineEdit, and its acceptance is passed back to the
    // original event.
    QInputMethodEvent limited(event->preeditString(), event->attributes());
    limited.setCommitString(fitting, event->replacementStart(), event->replacementLength());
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
        // Deselecting first means the insert replaces none of the box's selected text.
        deselect();
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // Reported after QLineEdit has handled the release.
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit leftReleased(at.x(), at.y());
    }
}

QMenu* EditBox::createEditMenu() {
    // The menu's Paste is given the limited paste, so it keeps to the byte limit.
    return controls::createEditMenu(*this, skin_,
                                    [this] { pasteWithinLimit(QClipboard::Clipboard); });
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createEditMenu();
    // Deleted when it closes, so right clicks leave no menus behind.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void EditBox::applyPalette() {
    QPalette colours = palette();
    // Transparent base and window let the skin painted in paintEvent show through.
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Window, Qt::transparent);
    colours.setColor(QPalette::Text, textColour_);
    // Selected text keeps its normal colour; only the fill marks the selection.
    colours.setColor(QPalette::HighlightedText, textColour_);
    colours.setColor(QPalette::Highlight, kSelectionFill);
    QColor dimmed = textColour_;
    // Black at alpha 1.0 becomes alpha 0.5 when disabled, and a colour already at 0.5 becomes
    // 0.25.
    dimmed.setAlphaF(static_cast<float>(kDisabledControlOpacity * dimmed.alphaF()));
    colours.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    colours.setColor(QPalette::Disabled, QPalette::HighlightedText, dimmed);
    setPalette(colours);
}

void EditBox::paintEvent(QPaintEvent* event) {
    {
        // The painter ends with this block, since a widget takes one active QPainter and QLineEdit
        // opens its own next.
        QPainter painter(this);
        if (!isEnabled()) {
            painter.setOpacity(kDisabledControlOpacity);
        }
        paintEditBody(painter, rect(), skin_, hasFocus(), skinCache_);
    }
    QLineEdit::paintEvent(event);
    // The caret is drawn last so that it lies over the text.
    if (caret_.isOn()) {
        QPainter painter(this);
        CaretBlink::paint(painter, cursorRect());
    }
}

void EditBox::restartCaretBlink() {
    // The caret blinks only while the box is focused, enabled and editable; otherwise it is
    // hidden.
    caret_.restart(hasFocus() && isEnabled() && !isReadOnly());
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
    // Setting the font raises another FontChange, but the strategy test then fails, so there is no
    // loop.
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

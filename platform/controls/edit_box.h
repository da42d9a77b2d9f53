// A single-line edit box whose content the program reads and writes as GBK. It keeps to a
// limit counted in GBK bytes, turns characters GBK cannot hold into "?", and tells the program
// about changes the user makes and about left-button presses and releases.
#pragma once

#include <QClipboard>
#include <QColor>
#include <QLineEdit>

#include <string>
#include <string_view>

#include "controls/caret_blink.h"
#include "controls/edit_skin.h"
#include "controls/nine_slice.h"

class QMenu;

namespace controls {

class EditBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit EditBox(QWidget* parent = nullptr);

    void setSkin(EditSkin skin);
    void setTextColor(const QColor& colour);
    QColor textColor() const;

    std::string contentGbk() const;
    // A write by the program: it raises no userEdited() and is not held to the byte limit.
    void setContentGbk(std::string_view gbkText);

    // The most GBK bytes the user can bring the content to; 0 means no limit.
    void setMaxLengthBytes(int bytes);
    int maxLengthBytes() const;

    // The right-click menu, whose Paste keeps to the byte limit. The box is its parent.
    QMenu* createEditMenu();

  signals:
    // A change of content made by the user: typing, input method, Backspace, Delete, cut,
    // paste, undo or redo.
    void userEdited();
    // A press of the left button, except the second press of a double-click; box coordinates.
    void leftPressed(int x, int y);
    // Every release of the left button on the box.
    void leftReleased(int x, int y);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    std::size_t bytesFree() const;
    // Inserts as much of `entered` as fits, never half a character; nothing at all when nothing
    // fits.
    void insertWithinLimit(const QString& entered);
    void pasteWithinLimit(QClipboard::Mode mode);
    void applyPalette();
    void restartCaretBlink();

    EditSkin skin_;
    NineSliceCache skinCache_;  // the body at the box's size, focused and not
    QColor textColour_ = Qt::black;
    int maxLengthBytes_ = 0;
    CaretBlink caret_{this};
};

}  // namespace controls

#include "MessageBoxPrompter.h"

#include "MessageBoxPlacement.h"
#include "TytulAplikacji.h"

#include <QApplication>
#include <QPointer>
#include <QShowEvent>
#include <QThread>

namespace {
constexpr int ButtonBits = 0xF;
constexpr int IconBits = 0xF0;
constexpr int DefaultButtonBits = 0xF00;

QMessageBox::Icon iconFor(int style)
{
    switch (style & IconBits) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
} // namespace

TMessageBoxKomunikatu::TMessageBoxKomunikatu(const QString &title, const QString &text, int style,
                                             bool systemPlacement)
    : QMessageBox(nullptr), systemPlacement_(systemPlacement)
{
    setWindowTitle(title.isEmpty() ? QString::fromUtf8(TytulAplikacji) : title);
    // Callers pass server and file texts; they are never rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setIcon(iconFor(style));
    if (style & MB_TOPMOST)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);

    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton second = QMessageBox::NoButton;
    switch (style & ButtonBits) {
    case MB_OKCANCEL: second = QMessageBox::Cancel; break;
    case MB_YESNO: first = QMessageBox::Yes; second = QMessageBox::No; break;
    case MB_YESNOCANCEL: first = QMessageBox::Yes; second = QMessageBox::No; break;
    default: break; // the program offers no other buttons
    }
    const bool zAnuluj = (style & ButtonBits) == MB_YESNOCANCEL;
    setStandardButtons(second == QMessageBox::NoButton ? QMessageBox::StandardButtons(first)
                       : zAnuluj                       ? (first | second | QMessageBox::Cancel)
                                                       : (first | second));
    // Escape and the close button give Cancel or No; a box with OK only gives OK.
    setEscapeButton(zAnuluj ? QMessageBox::Cancel : second == QMessageBox::NoButton ? first : second);
    setDefaultButton((style & DefaultButtonBits) == MB_DEFBUTTON2 && second != QMessageBox::NoButton
                         ? second
                         : first);
}

MessageBoxAnswer TMessageBoxKomunikatu::answerFor(int standardButton)
{
    switch (standardButton) {
    case QMessageBox::Ok: return MessageBoxAnswer::Ok;
    case QMessageBox::Cancel: return MessageBoxAnswer::Cancel;
    case QMessageBox::Yes: return MessageBoxAnswer::Yes;
    case QMessageBox::No: return MessageBoxAnswer::No;
    default: return MessageBoxAnswer::Closed;
    }
}

void TMessageBoxKomunikatu::showEvent(QShowEvent *event)
{
    // QMessageBox fixes its size here; the box is not mapped yet, so the move
    // lands before it appears. move() marks it as placed, so QDialog keeps it there.
    QMessageBox::showEvent(event);
    if (!systemPlacement_ && !event->spontaneous())
        move(MessageBoxPlacement::WycentrujOknoKomunikatu(MessageBoxPlacement::centringTarget(),
                                                         frameGeometry().size()));
}

MessageBoxPrompter::MessageBoxPrompter(QObject *parent) : QObject(parent) {}

MessageBoxPrompter::~MessageBoxPrompter()
{
    if (MessageBoxes::service() == this)
        MessageBoxes::setService(nullptr);
}

MessageBoxAnswer MessageBoxPrompter::show(const QString &title, const QString &text, int style,
                                          bool systemPlacement)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return MessageBoxAnswer::NotShown;
    if (QThread::currentThread() == thread())
        return showHere(title, text, style, systemPlacement);
    // The caller waits while the interface thread shows the box. If the prompter
    // goes away first, the call is dropped and the caller is released with NotShown.
    MessageBoxAnswer answer = MessageBoxAnswer::NotShown;
    QMetaObject::invokeMethod(
        this, [&] { answer = showHere(title, text, style, systemPlacement); },
        Qt::BlockingQueuedConnection);
    return answer;
}

MessageBoxAnswer MessageBoxPrompter::showHere(const QString &title, const QString &text, int style,
                                              bool systemPlacement)
{
    if (QCoreApplication::closingDown())
        return MessageBoxAnswer::NotShown;
    TMessageBoxKomunikatu box(title, text, style, systemPlacement);
    return TMessageBoxKomunikatu::answerFor(box.exec());
}

MessageBoxPrompter *MessageBoxPrompter::install()
{
    static QPointer<MessageBoxPrompter> installed;
    if (!installed)
        installed = new MessageBoxPrompter(QCoreApplication::instance());
    MessageBoxes::setService(installed);
    return installed;
}

/*
 * Runs a text console for sending commands to the server. Enter takes the last line of the editor,
 * joins it with the configured password and passes it to the session's queue; the sent command,
 * and lines that arrive through the InterfejsSerwera callback, are appended to the same editor.
 * Frames wait in a list while a task of another kind is pending and leave in the order they were
 * typed. The editor always ends in an empty line after an append, and sending relies on that to
 * tell new input from old output.
 */
#include "OknoKonsola.h"

#include "Centrowanie.h"
#include "Communication.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OknoDialogowe.h"
#include "PomocnikiStron.h"
#include "SerwerFunkcje.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

TFormOknoKonsola *FormOknoKonsola = nullptr;

namespace {
const QColor kTlo(36, 36, 36);
const QColor kTekstWpisywany(230, 230, 230);
} // namespace

TFormOknoKonsola::TFormOknoKonsola()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("FormOknoKonsola"));
    setWindowTitle(QStringLiteral("FormOknoKonsola"));
    // The console is an extra window, so closing it does not count towards ending the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 420);
    FormOknoKonsola = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *narzedzia = new QHBoxLayout;
    narzedzia->setContentsMargins(4, 2, 4, 2);
    RzToolButton4 = PrzyciskNarzedzia(this, "RzToolButton4", QStringLiteral("Wyczyść listę"), QStyle::SP_DialogResetButton);
    RzToolButton9 = PrzyciskNarzedzia(this, "RzToolButton9", QStringLiteral("Screenshot do schowka"), QStyle::SP_DesktopIcon);
    narzedzia->addWidget(RzToolButton4);
    narzedzia->addWidget(RzToolButton9);
    narzedzia->addStretch();
    uklad->addLayout(narzedzia);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = RichEdit1->palette();
    p.setColor(QPalette::Base, kTlo);
    p.setColor(QPalette::Text, kTekstWpisywany);
    RichEdit1->setPalette(p);
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    RichEdit1->setFont(f);
    // The editor's key presses reach eventFilter first, which lets Enter send a command instead of
    // breaking the line.
    RichEdit1->installEventFilter(this);
    uklad->addWidget(RichEdit1, 1);

    auto *pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    pasek->setSizeGripEnabled(false);
    LabelZegar = new QLabel(pasek);
    LabelZegar->setObjectName(QStringLiteral("LabelZegar"));
    LabelZegar->setMinimumWidth(120);
    Button1 = new QPushButton(QStringLiteral("TEST"), pasek);
    Button1->setObjectName(QStringLiteral("Button1"));
    pasek->addWidget(LabelZegar);
    pasek->addPermanentWidget(Button1);
    uklad->addWidget(pasek);
    Zegar_ = new QTimer(this);
    Zegar_->setInterval(1000);
    connect(Zegar_, &QTimer::timeout, this,
            [this] { LabelZegar->setText(QLocale().toString(QTime::currentTime(), QLocale::LongFormat)); });

    connect(RzToolButton4, &QToolButton::clicked, this, &TFormOknoKonsola::RzToolButton4Click);
    connect(RzToolButton9, &QToolButton::clicked, this, &TFormOknoKonsola::RzToolButton9Click);
    connect(Button1, &QPushButton::clicked, this, &TFormOknoKonsola::Button1Click);

    // The callback captures nothing and looks the window up through the global pointer on each
    // call. The kind is limited to what fits in a byte: -1 becomes 0 and 300 becomes 255, which is
    // then drawn like an answer.
    InterfejsSerwera.DodajLinijkeDoKonsoli = [](int Kierunek, const QString &Tekst) {
        if (FormOknoKonsola)
            FormOknoKonsola->DodajLinijkeDoMemo(quint8(qBound(0, Kierunek, 255)), Tekst);
    };
}

TFormOknoKonsola::~TFormOknoKonsola()
{
    // An older instance must not remove the callback or the pointer while a newer one is using
    // them.
    if (FormOknoKonsola == this) {
        FormOknoKonsola = nullptr;
        InterfejsSerwera.DodajLinijkeDoKonsoli = nullptr;
    }
}

void TFormOknoKonsola::Pokaz(QWidget *Wlasciciel)
{
    show();
    WycentrujNad(this, Wlasciciel);
    raise();
    activateWindow();
}

void TFormOknoKonsola::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormOknoKonsola::FormShow()
{
    // Each new show starts with an empty console; a restore by the window system does not get
    // here. The clock is set once by hand because the timer's first tick comes a full second
    // later.
    RichEdit1->clear();
    Button1->setVisible(FunkcjeSerwisoweWidoczne);
    LabelZegar->setText(QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
    Zegar_->start();
    RichEdit1->setFocus();
}

QColor TFormOknoKonsola::KolorLinii(quint8 Kierunek)
{
    // An unknown kind falls back to the colour of an answer.
    switch (Kierunek) {
    case Wyslane: return QColor(75, 203, 0);
    case Blad: return QColor(224, 1, 39);
    default: return QColor(105, 186, 231);
    }
}

void TFormOknoKonsola::DodajLinijkeDoMemo(quint8 Kierunek, const QString &Text)
{
    // Only sent lines get the arrow to the left. Errors share the other arrow with answers and
    // differ from them by colour alone.
    const QString linia = QLocale().toString(QTime::currentTime(), QLocale::LongFormat)
                          + (Kierunek == Wyslane ? QStringLiteral(" <--- ") : QStringLiteral(" ---> ")) + Text;
    QTextCursor c(RichEdit1->document());
    c.beginEditBlock();
    c.movePosition(QTextCursor::End);
    // Text already in the last line stays there and the new entry begins below it. After typing
    // "node -v" and Enter the document holds the typed line, the stamped line and an empty line
    // for the next command.
    if (!c.block().text().isEmpty())
        c.insertBlock();
    QTextCharFormat kolor;
    kolor.setForeground(KolorLinii(Kierunek));
    // The server's text goes in as plain text.
    c.insertText(linia, kolor);
    // The next typed command starts on a line of its own.
    QTextCharFormat wpisywany;
    wpisywany.setForeground(kTekstWpisywany);
    c.insertBlock(QTextBlockFormat(), wpisywany);
    c.endEditBlock();
    // The insertion used a separate cursor; handing it to the editor moves the visible caret to
    // the empty last line, where typing continues.
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
}

bool TFormOknoKonsola::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the key from the editor. For Enter this means no line break is added,
    // and for Up the caret does not leave the input line. Other keys go on to the editor as usual.
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            WyslijOstatniaLinie();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormOknoKonsola::WyslijOstatniaLinie()
{
    // After a send the last line is empty, so pressing Enter again sends nothing.
    const QString linia = RichEdit1->document()->lastBlock().text();
    if (linia.isEmpty())
        return;
    const auto haslo = ServiceConfig::require(ServiceConfig::Key::ServicePassword);
    if (!haslo) {
        TServerFunctions::Komunikat(QStringLiteral("Błąd!"),
                                    QStringLiteral("Brak hasła konsoli w pliku dat/cfg/service.cfg!"),
                                    MB_ICONERROR | MB_OK);
        return;
    }
    WyslijRamke(*haslo, linia);
}

void TFormOknoKonsola::WyslijRamke(const QString &Password, const QString &Komenda)
{
    // The command is echoed before it is known whether it can go, so an error line appears beneath
    // the command it belongs to. The password is not shown.
    DodajLinijkeDoMemo(Wyslane, Komenda);
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka) {
        DodajLinijkeDoMemo(Blad, QStringLiteral("Brak połączenia z serwerem - polecenie nie zostało wysłane"));
        return;
    }
    if (KolejkaRamek_ != kolejka)
        CzekajaceRamki_.clear(); // they waited for a session that has ended
    CzekajaceRamki_.append({Password, Komenda});
    // A longer list means an earlier frame has already asked to be called when the queue is idle.
    // Say two commands are typed during a page's task: the first registers the callback, the
    // second only joins the list, and both go in one pass.
    if (CzekajaceRamki_.size() > 1)
        return;
    // A task of a page keeps its code: the frame waits until it has ended.
    // Frames of the console itself may go while earlier ones are answered.
    if (AktualneZadanie == TKodZadania::Brak || AktualneZadanie == TKodZadania::RamkaKonsoli) {
        WyslijCzekajaceRamki();
        return;
    }
    KolejkaRamek_ = kolejka;
    kolejka->GdyBezczynna(this, [this] { WyslijCzekajaceRamki(); });
}

void TFormOknoKonsola::WyslijCzekajaceRamki()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // The list is emptied before sending, so a frame cannot go twice. The session is read afresh,
    // since it may have ended during the wait; in that case the frames taken here are dropped.
    const QList<QPair<QString, QString>> ramki = std::exchange(CzekajaceRamki_, {});
    KolejkaRamek_ = nullptr;
    if (!kolejka)
        return;
    for (const auto &[haslo, komenda] : ramki) {
        Json::Object cialo;
        cialo.emplace("password", Json::toJsonString(haslo));
        cialo.emplace("command", Json::toJsonString(komenda));
        // Marks the pending task as the console's own, which is what lets WyslijRamke send the
        // next command without waiting for this answer.
        AktualneZadanie = TKodZadania::RamkaKonsoli;
        kolejka->DodajDoKolejki(QStringLiteral("console"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("console"), std::make_shared<const Json::Value>(std::move(cialo)));
    }
}

void TFormOknoKonsola::RzToolButton4Click() { RichEdit1->clear(); }

void TFormOknoKonsola::RzToolButton9Click()
{
    // Copies the editor as it is drawn, so lines scrolled out of view are not in the picture.
    if (QClipboard *schowek = QGuiApplication::clipboard())
        schowek->setImage(RichEdit1->grab().toImage());
}

void TFormOknoKonsola::Button1Click()
{
    // Sends a fixed command along the same path as a typed one. Without a configured password
    // nothing happens.
    if (const auto haslo = ServiceConfig::require(ServiceConfig::Key::ServicePassword))
        WyslijRamke(*haslo, QStringLiteral("node -v"));
}

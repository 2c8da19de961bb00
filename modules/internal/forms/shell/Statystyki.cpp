/*
 * Shows statistics as a grouped table, fetched on demand or at a chosen interval. The refresh
 * button, the link on the empty page and the timer all end in PobierzStatystyki, which only passes
 * a request to the queue. The data enters separately as JSON text through the callback that the
 * constructor registers in CeleZakonczenia, and WyswietlDane turns it into groups and rows. The
 * interval lives in the text of Label1, and the last sort choice is kept in members so that it can
 * be applied again after each fill. PokazKarteStatystyki opens the page in a tab and asks for the
 * first data.
 */
#include "Statystyki.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "Json.h"
#include "KartyOknaGlownego.h"
#include "KursorOczekiwania.h"
#include "ListViewEx.h"
#include "Log.h"
#include "OknoWyboru.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "WstrzymanieListy.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TFormStatystyki *FormStatystyki = nullptr;

namespace {

// Makes one cell's text out of any JSON value: scalars as text, null as the word "null", and a
// nested object or array as its JSON source, so deeper levels stay in a single cell instead of
// adding rows.
QString tekstWartosci(const Json::Value &v)
{
    if (v.is_string() || v.is_number() || v.is_bool())
        return Json::toText(v);
    if (v.is_null())
        return QStringLiteral("null");
    return Json::writeText(v);
}

} // namespace

TFormStatystyki::TFormStatystyki(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormStatystyki"));
    setWindowTitle(QStringLiteral("Statystyki"));
    FormStatystyki = this;
    // The callback captures this, so it must not outlive the form; the destructor resets it. A
    // newer form overwrites both this entry and the global pointer.
    CeleZakonczenia.FormStatystyki = TCelStatystyki{.WyswietlDane = [this](const QString &d) { WyswietlDane(d); }};

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *narzedzia = new QHBoxLayout;
    narzedzia->setContentsMargins(4, 2, 4, 2);
    narzedzia->setSpacing(2);
    RzToolButton1 = PrzyciskNarzedzia(this, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    RzToolButton2 = PrzyciskNarzedzia(this, "RzToolButton2", QStringLiteral("Uruchom odświeżanie w interwale'"),
                                      QStyle::SP_MediaPlay);
    RzToolButton3 = PrzyciskNarzedzia(this, "RzToolButton3", QStringLiteral("Skróć interwał"), QStyle::SP_ArrowLeft);
    // This text is the only store of the interval in seconds, read back by Sekundy(). Its starting
    // 5 matches the 5000 ms given to Timer1 below, so change the two together.
    Label1 = new QLabel(QStringLiteral("5"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setToolTip(QStringLiteral("Interwał [s]"));
    Label1->setMinimumWidth(24);
    Label1->setAlignment(Qt::AlignCenter);
    RzToolButton4 = PrzyciskNarzedzia(this, "RzToolButton4", QStringLiteral("Wydłuż interwał"), QStyle::SP_ArrowRight);
    for (QWidget *w : std::initializer_list<QWidget *>{RzToolButton1, RzToolButton2, RzToolButton3, Label1, RzToolButton4})
        narzedzia->addWidget(w);
    narzedzia->addStretch();
    // The interval controls stay hidden until RzToolButton2Click turns automatic refreshing on.
    RzToolButton3->hide();
    Label1->hide();
    RzToolButton4->hide();
    uklad->addLayout(narzedzia);

    PanelListy = new QStackedWidget(this);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 50);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa"), 100);
    ListViewEx1->AddColumn(QStringLiteral("Wartość"), 100);
    ListViewEx1->AddColumn(QStringLiteral("Komentarz"), TListViewEx::AutoWidth);
    ListViewEx1->SetGroupView(true);
    ListViewEx1->OnColumnClick = [this](int c) { ListViewEx1ColumnClick(c); };
    PanelBrak109 = new QWidget(PanelListy);
    PanelBrak109->setObjectName(QStringLiteral("PanelBrak109"));
    Label2 = new TEtykietaOdnosnika(QStringLiteral("Nie pobrano statystyk. Kliknij aby pobrać statystyki"), PanelBrak109);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setCursor(Qt::PointingHandCursor);
    auto *ub = new QVBoxLayout(PanelBrak109);
    ub->addWidget(Label2, 0, Qt::AlignCenter);
    PanelListy->addWidget(PanelBrak109);
    PanelListy->addWidget(ListViewEx1);
    // The page with the link stays in front until WyswietlDane receives text that is not empty.
    PanelListy->setCurrentWidget(PanelBrak109);
    uklad->addWidget(PanelListy, 1);

    auto *pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    pasek->setSizeGripEnabled(false);
    ButtonTest = new QPushButton(QStringLiteral("Test"), pasek);
    ButtonTest->setObjectName(QStringLiteral("ButtonTest"));
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
    pasek->addPermanentWidget(ButtonTest);
    uklad->addWidget(pasek);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Not started here; only RzToolButton2Click starts the timer.
    Timer1->setInterval(5000);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormStatystyki::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormStatystyki::RzToolButton2Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormStatystyki::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormStatystyki::RzToolButton4Click);
    connect(Label2, &TEtykietaOdnosnika::clicked, this, &TFormStatystyki::Label2Click);
    connect(Timer1, &QTimer::timeout, this, &TFormStatystyki::Timer1Timer);
}

TFormStatystyki::~TFormStatystyki()
{
    // Only the registered form clears the shared entries, so destroying an older one does not cut
    // off the callback of a newer one.
    if (FormStatystyki == this) {
        FormStatystyki = nullptr;
        CeleZakonczenia.FormStatystyki.reset();
    }
}

// Made at start, before the service-mode switch: "Test" follows the switch at each show.
void TFormStatystyki::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

void TFormStatystyki::PobierzStatystyki()
{
    // The pointer is read once into a local, so the test and the call use the same value. Without
    // a queue the request is dropped silently and the table stays as it is.
    if (TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan)
        kolejka->PobierzStatystyki();
}

void TFormStatystyki::RzToolButton1Click() { PobierzStatystyki(); }
void TFormStatystyki::Label2Click() { PobierzStatystyki(); }
void TFormStatystyki::Timer1Timer() { PobierzStatystyki(); }

// toInt() gives 0 for text that is not a number; the lower bound of 1 keeps the timer from getting
// a zero interval, which would fire continuously.
int TFormStatystyki::Sekundy() const { return qMax(1, Label1->text().toInt()); }

// On a running timer Qt starts the wait afresh with the new interval, so each change also
// postpones the next fetch.
void TFormStatystyki::UstawInterwal() { Timer1->setInterval(Sekundy() * MilisekundNaSekunde); }

void TFormStatystyki::RzToolButton2Click()
{
    // The value 1 means refreshing is on and the button shows the stop icon; anything else counts
    // as off.
    const bool wlaczyc = ObrazPrzelacznika_ != 1;
    ObrazPrzelacznika_ = wlaczyc ? 1 : 0;
    RzToolButton2->setIcon(style()->standardIcon(wlaczyc ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    RzToolButton2->setToolTip(wlaczyc ? QStringLiteral("Zatrzymaj odświeżanie w interwale")
                                      : QStringLiteral("Uruchom odświeżanie w interwale"));
    RzToolButton3->setVisible(wlaczyc);
    Label1->setVisible(wlaczyc);
    RzToolButton4->setVisible(wlaczyc);
    if (wlaczyc) {
        // The label may hold a different number than the timer, so the interval is set just before
        // starting. The first automatic fetch comes one full interval later, not at once.
        UstawInterwal();
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void TFormStatystyki::RzToolButton3Click()
{
    const int s = Sekundy();
    // Stops at 1 second: 2 becomes 1, and a further click leaves 1.
    if (s > 1)
        Label1->setText(QString::number(s - 1));
    UstawInterwal();
}

void TFormStatystyki::RzToolButton4Click()
{
    const int s = Sekundy();
    // The bound keeps the product in UstawInterwal within int. For a 32-bit int it is 2147483, the
    // highest number the label can reach, and 2147483 * 1000 = 2147483000 still fits.
    if (s < std::numeric_limits<int>::max() / 1000)
        Label1->setText(QString::number(s + 1));
    UstawInterwal();
}

void TFormStatystyki::ListViewEx1ColumnClick(int Column)
{
    CzySortowanieWlaczone = true;
    // The direction flips on every click, whichever column was clicked, so choosing another column
    // does not return to a fixed starting direction.
    SortType = !SortType;
    ColumnToSort = Column;
    ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
}

void TFormStatystyki::WyswietlDane(const QString &Dane)
{
    // These three objects are declared outside the try block so that they last until the function
    // returns and also cover the error path and the final sort.
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    TWstrzymanieListy wstrzymanie(ListViewEx1);
    // Done before parsing, so a failure does not leave old figures on display as if they were new.
    ListViewEx1->Clear();
    try {
        if (Dane.isEmpty()) {
            PanelListy->setCurrentWidget(PanelBrak109);
        } else {
            PanelListy->setCurrentWidget(ListViewEx1);
            Json::Value v;
            // The top level must be an object; broken text, an array or a bare value goes to the
            // catch below, which leaves the list page in front without rows.
            if (!Json::parse(Dane.toUtf8(), v) || !v.is_object())
                throw Json::JsonError("no JSON object");
            // An object without members is treated like empty text: the page with the link
            // returns.
            if (v.as_object().empty()) {
                PanelListy->setCurrentWidget(PanelBrak109);
            } else {
                // nr runs on across groups, while grupa counts only the members that become one.
                // For {"b":{"x":1,"y":2},"c":[7]}, group 1 "b" gets rows 1 (x) and 2 (y), and
                // group 2 "c" gets row 3, named 0.
                int nr = 0, grupa = 0;
                for (const auto &czlon : v.as_object()) {
                    const Json::Value &wartosc = czlon.value();
                    // Skipped before the group number is raised, so group numbers have no gaps. A
                    // plain value at the top level does not appear in the table.
                    if (!Json::hasMembers(wartosc))
                        continue;
                    // The key is passed with its length, as a string view need not end in a null
                    // character.
                    ListViewEx1->AddGroup(++grupa, QString::fromUtf8(czlon.key().data(), qsizetype(czlon.key().size())));
                    if (wartosc.is_object()) {
                        for (const auto &w : wartosc.as_object())
                            ListViewEx1->AddRow({QString::number(++nr),
                                                 QString::fromUtf8(w.key().data(), qsizetype(w.key().size())),
                                                 tekstWartosci(w.value()), QString()},
                                                -1, 0, grupa);
                    } else {
                        // Array elements have no names, so their index, counted from 0, goes in
                        // the name column.
                        int i = 0;
                        for (const Json::Value &w : wartosc.as_array())
                            ListViewEx1->AddRow({QString::number(++nr), QString::number(i++), tekstWartosci(w), QString()},
                                                -1, 0, grupa);
                    }
                }
            }
        }
    } catch (...) {
        // The exception ends here; rows added before it stay in the list and are still sorted
        // below.
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić statystyk!"));
    }
    // New rows arrive in the order of the JSON members, so the chosen sort has to be repeated
    // after each fill. Until a column is first clicked, that order is kept.
    if (ListViewEx1->RowCount() > 0 && CzySortowanieWlaczone)
        ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
}

// The statistics page does not choose a help card.
void PokazKarteStatystyki()
{
    TOpisKarty opis{QStringLiteral("Statystyki"), QStringLiteral("Nie udało mi się dodać Statystyk do karty!")};
    opis.Samouczek = false;
    OtwieraczKarty::Otworz(
        opis,
        []() -> QWidget * {
            // The result of new is not stored here because the constructor puts the form in
            // FormStatystyki, which is returned below; an existing form is reused.
            if (!FormStatystyki)
                new TFormStatystyki;
            // Every new tab fetches anew, also with the form made at start, without
            // the wait window or a task code.
            if (TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan)
                kolejka->PobierzStatystyki();
            return FormStatystyki;
        },
        nullptr);
}

/*
 * Lets the user view and edit the network settings held in DB->SerwerNastawy and sends changes as
 * requests through the shared query queue. WyswietlDane copies the stored values into the fields;
 * a change by the user brings up the save icon, and its click leads through SVGClick to a queued
 * request. Results are not handled here: hooks registered by the constructor let outside code
 * refill the fields, remove the icon or ask for a restart, and the destructor withdraws them.
 */
#include "app/settings/OknoKomunikacja.h"

#include "KodyZapytan.h"
#include "app/settings/DyskietkaZapisu.h"
#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OtwieraczKarty.h"
#include "ServiceConfig.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "StronaListy.h"
#include "ZakonczenieZadania.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>

TFormOknoKomunikacja *FormOknoKomunikacja = nullptr;

namespace {

QLineEdit *pole(QWidget *rodzic, const char *nazwa, const QString &Podpowiedz)
{
    auto *e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    // Fifteen characters hold the longest dotted address, 255.255.255.255.
    e->setMaxLength(15);
    e->setPlaceholderText(Podpowiedz);
    return e;
}

// The machine-settings password; a missing one is said and logged.
std::optional<QString> hasloNastaw()
{
    // An empty result means the user has already been told, so callers just stop without sending
    // anything.
    const auto haslo = ServiceConfig::require(ServiceConfig::Key::ServicePassword);
    if (!haslo)
        TServerFunctions::Komunikat(QStringLiteral("Błąd!"),
                                    QStringLiteral("Brak wartości \"service_password\" w pliku dat/cfg/service.cfg!"),
                                    MB_OK | MB_ICONERROR | MB_TOPMOST);
    return haslo;
}

// Four decimal numbers 0..255 separated by dots.
bool adresIPv4(const QString &Tekst)
{
    static const QRegularExpression wzor(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = wzor.match(Tekst);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i)
        if (m.captured(i).toInt() > 255)
            return false;
    return true;
}

// A machine-settings request with its task code under the wait window.
void kolejkuj(QWidget *Strona, int Zadanie, const QString &Opis, Json::Object Tresc)
{
    // Without a queue the request is dropped silently. Tresc is moved into a shared constant
    // value, so the caller's object is used up.
    if (TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan)
        StronaListy::WyslijZCzekaniem(*kolejka, Strona, Zadanie, Opis, QStringLiteral("machine_settings"),
                                      std::make_shared<const Json::Value>(std::move(Tresc)));
}

} // namespace

TFormOknoKomunikacja::TFormOknoKomunikacja(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormOknoKomunikacja"));
    setWindowTitle(QStringLiteral("Komunikacja"));
    // Set while the page is being built; the destructor compares against it to tell whether this
    // page still owns the registered hooks.
    FormOknoKomunikacja = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    RzToolButton1 = StronaListy::PasekOdswiezania(this, uklad);

    PanelStron = new QStackedWidget(this);
    PanelStron->setObjectName(QStringLiteral("PanelStron"));
    PanelWierszy = new QWidget(PanelStron);
    PanelWierszy->setObjectName(QStringLiteral("PanelWierszy"));
    auto *ukladWierszy = new QHBoxLayout(PanelWierszy);
    ukladWierszy->setContentsMargins(16, 8, 0, 0);
    auto *lewa = new QVBoxLayout;
    auto *naglowek = new QLabel(QStringLiteral("Ustawienia komunikacyjne"), PanelWierszy);
    QFont gruby = naglowek->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.2);
    naglowek->setFont(gruby);
    lewa->addWidget(naglowek);
    auto *siatka = new QGridLayout;
    // The empty third column takes the spare width, which keeps the labels and the 220-pixel
    // fields together at the left.
    siatka->setColumnStretch(2, 1);
    siatka->setHorizontalSpacing(12);
    CheckBox1 = new QCheckBox(PanelWierszy);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit3 = pole(PanelWierszy, "Edit3", QStringLiteral("Adres IP"));
    Edit1 = pole(PanelWierszy, "Edit1", QStringLiteral("Maska podsieci"));
    Edit2 = pole(PanelWierszy, "Edit2", QStringLiteral("Brama domyślna"));
    Edit4 = new QLineEdit(PanelWierszy);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    // The MAC address is for display: read-only, frameless and transparent, it looks like a label
    // but its text can still be selected and copied.
    Edit4->setReadOnly(true);
    Edit4->setFrame(false);
    Edit4->setStyleSheet(QStringLiteral("background: transparent;"));
    int wiersz = 0;
    for (const auto &[Etykieta, Kontrolka] : std::initializer_list<std::pair<QString, QWidget *>>{
             {QStringLiteral("DHCP:"), CheckBox1},
             {QStringLiteral("Adres IP:"), Edit3},
             {QStringLiteral("Maska podsieci:"), Edit1},
             {QStringLiteral("Brama domyślna:"), Edit2},
             {QStringLiteral("Adres MAC:"), Edit4}}) {
        auto *l = new QLabel(Etykieta, PanelWierszy);
        siatka->addWidget(l, wiersz, 0);
        siatka->addWidget(Kontrolka, wiersz, 1);
        ++wiersz;
    }
    for (QLineEdit *e : {Edit3, Edit1, Edit2, Edit4})
        e->setFixedWidth(220);
    lewa->addLayout(siatka);
    lewa->addStretch(1);
    ukladWierszy->addLayout(lewa, 1);
    Panel7 = new QWidget(PanelWierszy);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    // A strip reserved for the save icon, so that it never covers the fields: 80 + 16 = 96 pixels,
    // and the icon at the right edge leaves 16 free on its left.
    Panel7->setFixedWidth(TDyskietkaZapisu::Rozmiar + 16);
    ukladWierszy->addWidget(Panel7);
    PanelStron->addWidget(PanelWierszy);

    // The alternative page of the stack, chosen by WyswietlDane when no network data is available.
    PanelBrak = new QWidget(PanelStron);
    PanelBrak->setObjectName(QStringLiteral("PanelBrak"));
    auto *ukladBrak = new QVBoxLayout(PanelBrak);
    auto *brak = new QLabel(QStringLiteral("Ten system nie obsługuje zmiany nastaw komunikacyjnych"), PanelBrak);
    brak->setObjectName(QStringLiteral("LabelBrak"));
    brak->setAlignment(Qt::AlignCenter);
    brak->setWordWrap(true);
    ukladBrak->addWidget(brak);
    PanelStron->addWidget(PanelBrak);
    uklad->addWidget(PanelStron, 1);

    SVG2Image2 = new QSvgWidget(this);
    SVG2Image2->setObjectName(QStringLiteral("SVG2Image2"));
    SVG2Image2->load(TDyskietkaZapisu::RysunekDyskietki());
    SVG2Image2->setVisible(false);

    StatusBar1 = StronaListy::PasekStanu(this, &ButtonTest);
    uklad->addWidget(StatusBar1);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormOknoKomunikacja::RzToolButton1Click);
    // The clicked signal comes from the user and not from setChecked, so filling the form does not
    // bring up the save icon through this box.
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormOknoKomunikacja::CheckBox1Click);
    connect(Edit3, &QLineEdit::textChanged, this, &TFormOknoKomunikacja::Edit3Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormOknoKomunikacja::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormOknoKomunikacja::Edit2Change);
    connect(Edit4, &QLineEdit::textChanged, this, &TFormOknoKomunikacja::Edit2Change);
    connect(ButtonTest, &QPushButton::clicked, this, &TFormOknoKomunikacja::ButtonTestClick);

    // These hooks capture this, so they must not outlive the page; the destructor resets them.
    CeleZakonczenia.FormOknoKomunikacja = TCelOknoKomunikacja{
        .WyswietlDane = [this] { WyswietlDane(); },
        .UkryjDyskietke = [this] { UkryjDyskietke(); },
    };
    InterfejsSerwera.ZrestartujSystem = [this](const QString &Haslo) { ZrestartujSystem(Haslo); };
}

TFormOknoKomunikacja::~TFormOknoKomunikacja()
{
    // If another instance has been created since, the global pointer and the hooks belong to it
    // and must be left alone.
    if (FormOknoKomunikacja == this) {
        FormOknoKomunikacja = nullptr;
        CeleZakonczenia.FormOknoKomunikacja.reset();
        InterfejsSerwera.ZrestartujSystem = {};
    }
}

void TFormOknoKomunikacja::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Read again at each show, so a change of the flag takes effect the next time the page
    // appears.
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

// Switches the three address fields together. Callers pass the opposite of the DHCP state, because
// the addresses are typed by hand only when DHCP is off.
void TFormOknoKomunikacja::ZmienStanKontrolek(bool Stan)
{
    Edit1->setEnabled(Stan);
    Edit2->setEnabled(Stan);
    Edit3->setEnabled(Stan);
}

// Overwrites whatever is in the fields with the stored settings, including edits not yet saved.
// Without a database the page stays as it is.
void TFormOknoKomunikacja::WyswietlDane()
{
    if (!DB)
        return;
    try {
        const TSerwerNastawy &n = DB->SerwerNastawy;
        if (!n.DaneSiecioweSaDostepne) {
            PanelStron->setCurrentWidget(PanelBrak);
            return;
        }
        PanelStron->setCurrentWidget(PanelWierszy);
        // setText emits textChanged at once, so the change handlers run during the filling. The
        // flag keeps them from taking it for an edit, for instance when a stored text longer than
        // 15 characters is cut by the field and so differs from the database.
        Wypelniam = true;
        CheckBox1->setChecked(n.LAN.DHCP);
        ZmienStanKontrolek(!n.LAN.DHCP);
        Edit3->setText(n.LAN.IP);
        Edit1->setText(n.LAN.Maska);
        Edit2->setText(n.LAN.Brama);
        Edit4->setText(n.LAN.MAC.toUpper());
        Wypelniam = false;
    } catch (const std::exception &) {
        // Cleared here too; left set after an exception, it would make the handlers ignore every
        // later edit in the address fields.
        Wypelniam = false;
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić ustawień komunikacyjnych!"));
    }
}

void TFormOknoKomunikacja::PokazDyskietkeDoZapisu()
{
    // Can be called at each keystroke, since Pokaz does nothing while SVG is set. Panel7 is the
    // parent, so the icon follows the corner of that strip.
    TDyskietkaZapisu::Pokaz(SVG, Panel7, [this] { SVGClick(); });
}

void TFormOknoKomunikacja::UkryjDyskietke()
{
    TDyskietkaZapisu::Ukryj(SVG);
}

void TFormOknoKomunikacja::CheckBox1Click()
{
    // The new state is already in the box when clicked arrives: ticking DHCP gives false here and
    // locks the addresses. Their texts stay and are still sent with the request.
    ZmienStanKontrolek(!CheckBox1->isChecked());
    PokazDyskietkeDoZapisu();
}

void TFormOknoKomunikacja::Edit3Change()
{
    // Compares with the stored address, so a text equal to it does not raise the icon. Typing the
    // old value back does not remove an icon already shown.
    if (!Wypelniam && DB && Edit3->text() != DB->SerwerNastawy.LAN.IP)
        PokazDyskietkeDoZapisu();
}

void TFormOknoKomunikacja::Edit1Change()
{
    if (!Wypelniam && DB && Edit1->text() != DB->SerwerNastawy.LAN.Maska)
        PokazDyskietkeDoZapisu();
}

void TFormOknoKomunikacja::Edit2Change()
{
    if (!Wypelniam && DB && Edit2->text() != DB->SerwerNastawy.LAN.Brama)
        PokazDyskietkeDoZapisu();
}

// Runs the save in a fixed order: check the addresses, ask for consent, read the password, queue
// the request. Stopping at any step sends nothing and leaves both the edits and the icon in place.
void TFormOknoKomunikacja::SVGClick()
{
    // With DHCP on the addresses are locked and may be empty, so they are not checked.
    if (!CheckBox1->isChecked()) {
        for (const auto &[Pole, Nazwa] : std::initializer_list<std::pair<QLineEdit *, QString>>{
                 {Edit3, QStringLiteral("Adres IP")},
                 {Edit1, QStringLiteral("Maska podsieci")},
                 {Edit2, QStringLiteral("Brama domyślna")}}) {
            if (!adresIPv4(Pole->text())) {
                TServerFunctions::Komunikat(QStringLiteral("Błąd!"),
                                            QStringLiteral("Niepoprawna wartość w polu \"") + Nazwa
                                                + QStringLiteral("\"! Podaj adres w postaci 192.168.1.10."),
                                            MB_OK | MB_ICONWARNING | MB_TOPMOST);
                // The check ends at the first wrong field and puts the cursor there; further ones
                // are reported at the next click.
                Pole->setFocus();
                return;
            }
        }
    }
    // Cancel is the default button, so pressing Enter by reflex does not start a change that may
    // cut the connection.
    if (!TServerFunctions::Komunikat(
            QStringLiteral("Pytanie"),
            QStringLiteral("Po tej operacji konieczne będzie ponowne uruchomienie systemu oraz wylogowanie. Możliwa "
                           "jest utrata połączenia z systemem. Czy chcesz kontynuować?"),
            MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION | MB_TOPMOST))
        return;
    if (const auto haslo = hasloNastaw())
        WygenerujZapytanieDoNastaw(*haslo);
}

// Reads the values from the controls, not from the database, which is left unchanged here. The
// settings are nested as argv.LAN beside the password and the command; the MAC address is not
// sent.
void TFormOknoKomunikacja::WygenerujZapytanieDoNastaw(const QString &Password)
{
    if (!SerwerWatekKolejkaZapytan)
        return;
    Json::Object lan;
    lan.emplace("dhcp", CheckBox1->isChecked());
    lan.emplace("ip", Json::toJsonString(Edit3->text()));
    lan.emplace("netmask", Json::toJsonString(Edit1->text()));
    lan.emplace("gateway", Json::toJsonString(Edit2->text()));
    Json::Object argv;
    argv.emplace("LAN", std::move(lan));
    Json::Object tresc;
    tresc.emplace("password", Json::toJsonString(Password));
    tresc.emplace("command", "network_edit");
    tresc.emplace("argv", std::move(argv));
    kolejkuj(this, TKodZadania::ZapisNastawSieciowych, QStringLiteral("Zapis utawień komunikacyjnych"),
             std::move(tresc));
}

// Reached through the InterfejsSerwera hook set in the constructor. It asks nothing itself, so
// consent and the password are up to the caller.
void TFormOknoKomunikacja::ZrestartujSystem(const QString &Password)
{
    if (!SerwerWatekKolejkaZapytan)
        return;
    Json::Object tresc;
    tresc.emplace("password", Json::toJsonString(Password));
    tresc.emplace("command", "reboot");
    kolejkuj(this, TKodZadania::RestartSerwera, QStringLiteral("Ponowne uruchamianie systemu"), std::move(tresc));
}

void TFormOknoKomunikacja::RzToolButton1Click()
{
    // Tested before the password is read, so that without a queue no message about a missing
    // password appears.
    if (!SerwerWatekKolejkaZapytan)
        return;
    const auto haslo = hasloNastaw();
    if (!haslo)
        return;
    Json::Object tresc;
    tresc.emplace("password", Json::toJsonString(*haslo));
    tresc.emplace("command", "network_get");
    kolejkuj(this, TKodZadania::OdswiezenieNastawSieciowych, QStringLiteral("Pobieranie ustawień komunikacyjnych"),
             std::move(tresc));
}

// Goes straight to the queue's own method, without the password or the wait window used by the
// other requests.
void TFormOknoKomunikacja::ButtonTestClick()
{
    if (TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan)
        kolejka->PobierzNastawyKartSieciowych();
}

void PokazKarteKomunikacja()
{
    // The constructor only builds the controls; the values come from the WyswietlDane call in this
    // lambda.
    OtworzKarteStrony<TFormOknoKomunikacja>(
        FormOknoKomunikacja, {QStringLiteral("Komunikacja"), QStringLiteral("Nie udało mi się dodać Komunikacja do karty")},
        nullptr, [](auto &f) { f.WyswietlDane(); });
}

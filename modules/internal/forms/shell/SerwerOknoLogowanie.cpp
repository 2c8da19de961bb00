/*
 * Collects a server address, a user name and a password, and turns a click on Button1 into a
 * queued authorization request. The outcome returns as a code in WynikOperacji, written through
 * hooks that the constructor installs in InterfejsSerwera and CeleZakonczenia and the destructor
 * removes. Settings go from the controls through TProgramSettings to program.cfg at each login
 * attempt that has a password hash and at each close. They come back in FormShow only while
 * FunkcjeSerwisoweWidoczne is set. The session queue is a shared global: a login creates it when
 * it is null, and an abort in the wait window releases it.
 */
#include "SerwerOknoLogowanie.h"

#include "Communication.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "ProgramFolder.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

TFormSerwerOknoLogowanie *FormSerwerOknoLogowanie = nullptr;

namespace {

// Upper limit, in characters, for each of the three edits. QLineEdit cuts longer text whether it
// is typed, pasted or set by code, so a longer URL from the settings or the server list would
// arrive shortened.
constexpr int kDlugoscPola = 255;

// Plain text is forced because QLabel otherwise guesses the format and would render a text that
// looks like markup. The parent owns the label.
QLabel *etykieta(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit *pole(const QString &name, const QString &hint, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setMaxLength(kDlugoscPola);
    edit->setMinimumWidth(260);
    return edit;
}

} // namespace

// Builds the controls, wires them and only then publishes the hooks, so a hook cannot meet a
// control that is still null. CustomizeWindowHint switches off the default title bar buttons; only
// those named after it remain, so there is no minimise or maximise button.
TFormSerwerOknoLogowanie::TFormSerwerOknoLogowanie()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSerwerOknoLogowanie"));
    setWindowTitle(QStringLiteral("Kestrova - Logowanie"));
    // The program ends only through FormClose, never because a last window closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = etykieta(QStringLiteral("Label1"), QStringLiteral("Zaloguj się do systemu Ostrel"), this);
    QFont naglowek = Label1->font();
    naglowek.setBold(true);
    // A font sized in pixels reports -1 here and has no point size to scale, so it stays bold
    // only. A 10 pt font becomes 14 pt.
    if (naglowek.pointSizeF() > 0)
        naglowek.setPointSizeF(naglowek.pointSizeF() * 1.4);
    Label1->setFont(naglowek);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setPlaceholderText(QStringLiteral("Wybór z listy"));
    ComboBox1->setToolTip(QStringLiteral("Wybór z listy"));
    ComboBox1->setEditable(false);
    Button2 = new QPushButton(QStringLiteral("Edytuj liste"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);

    Label3 = etykieta(QStringLiteral("Label3"), QStringLiteral("URL Systemu"), this);
    Edit3 = pole(QStringLiteral("Edit3"), QStringLiteral("URL"), this);
    Label2 = etykieta(QStringLiteral("Label2"), QStringLiteral("Login"), this);
    Edit1 = pole(QStringLiteral("Edit1"), QStringLiteral("Login"), this);
    Label4 = etykieta(QStringLiteral("Label4"), QStringLiteral("Hasło"), this);
    Edit2 = pole(QStringLiteral("Edit2"), QStringLiteral("Hasło"), this);
    Edit2->setEchoMode(QLineEdit::Password);
    // The property takes a Unicode code point; 42 is the asterisk.
    Edit2->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Label3->setBuddy(Edit3);
    Label2->setBuddy(Edit1);
    Label4->setBuddy(Edit2);

    CheckBox2 = new QCheckBox(QStringLiteral("Pokaż hasło"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1 = new QCheckBox(QStringLiteral("Zapamiętaj dane logowania"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    Button1 = new QPushButton(QStringLiteral("Zaloguj"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    // All three edits start empty, so the button starts disabled. WlaczZaloguj takes over at the
    // first text change.
    Button1->setEnabled(false);
    Button1->setMinimumWidth(120);

    auto *lista = new QHBoxLayout;
    lista->addWidget(ComboBox1, 1);
    lista->addWidget(Button2);

    auto *pola = new QGridLayout;
    pola->setHorizontalSpacing(12);
    pola->addWidget(Label3, 0, 0);
    pola->addWidget(Edit3, 0, 1);
    pola->addWidget(Label2, 1, 0);
    pola->addWidget(Edit1, 1, 1);
    pola->addWidget(Label4, 2, 0);
    pola->addWidget(Edit2, 2, 1);
    pola->addWidget(CheckBox2, 3, 1);
    pola->addWidget(CheckBox1, 4, 1);

    auto *przycisk = new QHBoxLayout;
    przycisk->addStretch(1);
    przycisk->addWidget(Button1);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(20, 16, 20, 16);
    uklad->setSpacing(10);
    uklad->addWidget(Label1, 0, Qt::AlignHCenter);
    uklad->addSpacing(6);
    uklad->addLayout(lista);
    uklad->addLayout(pola);
    uklad->addSpacing(4);
    uklad->addLayout(przycisk);
    // A fixed border: the window takes the size of what it shows.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(ComboBox1, Edit3);
    setTabOrder(Edit3, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, CheckBox2);
    setTabOrder(CheckBox2, CheckBox1);
    setTabOrder(CheckBox1, Button1);

    // Hidden explicitly, so showing the window does not reveal them; FormShow decides whether they
    // appear.
    ComboBox1->hide();
    Button2->hide();

    connect(Button1, &QPushButton::clicked, this, &TFormSerwerOknoLogowanie::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerOknoLogowanie::Button2Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TFormSerwerOknoLogowanie::CheckBox2Click);
    // Only the user's choice: the selection made from the settings does not count.
    connect(ComboBox1, &QComboBox::activated, this, &TFormSerwerOknoLogowanie::ComboBox1Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormSerwerOknoLogowanie::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormSerwerOknoLogowanie::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TFormSerwerOknoLogowanie::Edit3Change);
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        e->installEventFilter(this);

    // What the server link and the completion step ask of this window.
    InterfejsSerwera.OknoLogowaniaWidoczne = [this] { return isVisible(); };
    // The code is kept in eight bits, so results must lie in 0 to 255: 256 would be stored as 0.
    // The same holds for UstawWynikOperacji below.
    InterfejsSerwera.UstawWynikLogowania = [this](int Wynik) { WynikOperacji = quint8(Wynik); };
    CeleZakonczenia.FormSerwerOknoLogowanie = TCelSerwerOknoLogowanie{
        .WynikOperacji = [this] { return int(WynikOperacji); },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = quint8(Wynik); },
        .Edit3Text = [this] { return Edit3->text(); },
        .Show = [this] { show(); },
        .Hide = [this] { hide(); },
    };

    FormCreate();
}

// The hooks capture this, so they must be emptied before the object goes, or a late answer would
// call into freed memory. The global pointer is cleared only when it still names this window.
TFormSerwerOknoLogowanie::~TFormSerwerOknoLogowanie()
{
    InterfejsSerwera.OknoLogowaniaWidoczne = {};
    InterfejsSerwera.UstawWynikLogowania = {};
    CeleZakonczenia.FormSerwerOknoLogowanie.reset();
    if (FormSerwerOknoLogowanie == this)
        FormSerwerOknoLogowanie = nullptr;
}

// A failure is logged and nothing more: the window still opens.
void TFormSerwerOknoLogowanie::FormCreate()
{
    if (!TServerFunctions::makeDirAndFiles())
        DodajBladDoLogu(QStringLiteral("Nie udało mi się utworzyć folderów i plików programu w %1")
                                       .arg(TServerFunctions::getApplicationPath()));
}

// show() runs FormShow synchronously through showEvent, so the controls are already filled and the
// layout settled when Przejmij takes the opener over. If the window is already visible, FormShow
// does not run again.
void TFormSerwerOknoLogowanie::PokazOknoLogowania(QWidget *FormaZKtorejPokazuj)
{
    show();
    OknoZKtoregoPokazalem.Przejmij(this, FormaZKtorejPokazuj);
}

// Splits only on exactly one colon: "srv:8080" gives "srv" and "8080", and "srv" gives "srv" and
// "443". A text ending in its only colon gives an empty port.
QPair<QString, QString> TFormSerwerOknoLogowanie::RozdzielAdresSerwera(const QString &Adres)
{
    const QString port443 = QStringLiteral("443");
    // Trimmed in every case: "host " would otherwise name a host that cannot exist.
    const QString tekst = Adres.trimmed();
    if (!tekst.contains(QLatin1Char(':')))
        return {tekst, port443};
    const QStringList czesci = tekst.split(QLatin1Char(':'));
    if (czesci.size() == 2)
        return {czesci.at(0), czesci.at(1)};
    // Several colons cannot be told apart as host and port, as in the IPv6 address "::1", so the
    // whole text is the host.
    return {tekst, port443};
}

// Overwrites four fields and leaves the others alone, which lets ZapiszUstawienia lay them over
// values from elsewhere. The password is not among them. The index is -1 when nothing is selected.
void TFormSerwerOknoLogowanie::PobierzUstawienia(TProgramSettings &Ustawienia) const
{
    Ustawienia.saveURL = CheckBox1->isChecked();
    Ustawienia.URL = Edit3->text();
    Ustawienia.login = Edit1->text();
    Ustawienia.indexOfConnection = ComboBox1->currentIndex();
}

// With saveURL off, the URL and login edits keep their present texts. The combo must be filled
// beforehand, because the index is checked against its count.
void TFormSerwerOknoLogowanie::ZastosujUstawienia(const TProgramSettings &Ustawienia)
{
    CheckBox1->setChecked(Ustawienia.saveURL);
    if (Ustawienia.saveURL) {
        Edit3->setText(Ustawienia.URL);
        Edit1->setText(Ustawienia.login);
    }
    const int indeks = Ustawienia.indexOfConnection;
    // With three entries, 0 to 2 are accepted; 3, left from a longer list, or -1 selects nothing.
    ComboBox1->setCurrentIndex(indeks >= 0 && indeks < ComboBox1->count() ? indeks : -1);
}

// Starts from the other windows' values, taken from the hook or else from the file. With neither,
// the structure keeps its initial values.
void TFormSerwerOknoLogowanie::ZapiszUstawienia()
{
    TProgramSettings ustawienia;
    if (PobierzUstawieniaInnychOkien) {
        PobierzUstawieniaInnychOkien(ustawienia);
    } else if (QFileInfo::exists(ProgramFolder::path(QStringLiteral("dat\\cfg\\program.cfg")))) {
        // The values of the other windows are kept as the file holds them.
        TServerFunctions::readSettings(ustawienia);
    }
    // Must follow the step above, which could otherwise replace what this window shows with older
    // values.
    PobierzUstawienia(ustawienia);
    TServerFunctions::saveSettings(ustawienia);
}

void TFormSerwerOknoLogowanie::WczytajPlikZListaSerwerow()
{
    // Cleared before the hook is checked, so without a hook no old names remain.
    ComboBox1->clear();
    if (!WczytajListeSerwerow)
        return;
    try {
        for (const TWpisListySerwerow &wpis : WczytajListeSerwerow())
            ComboBox1->addItem(wpis.name.trimmed());
    } catch (...) {
        // An unreadable list leaves the combo as far as it got.
    }
}

// Reads the list again through the hook instead of keeping a copy, and compares trimmed names just
// as they were put into the combo. When no name matches, the edits stay as they are.
void TFormSerwerOknoLogowanie::WczytajURLLoginPasswordZCombo()
{
    if (!WczytajListeSerwerow)
        return;
    try {
        const QString nazwa = ComboBox1->currentText().trimmed();
        for (const TWpisListySerwerow &wpis : WczytajListeSerwerow()) {
            if (wpis.name.trimmed() != nazwa)
                continue;
            // Each setText that changes a text fires textChanged, so Button1 is enabled or
            // disabled to match the new entry.
            Edit3->setText(wpis.url);
            Edit1->setText(wpis.login);
            Edit2->setText(wpis.password);
            return;
        }
    } catch (...) {
        // The edits keep their texts.
    }
}

// The hash is checked before anything else, so a refused attempt saves no settings and creates no
// queue. Address and credentials are put into the queue before the request is added to it.
void TFormSerwerOknoLogowanie::Button1Click()
{
    try {
        // Without the suffix no valid password can be sent: nothing starts.
        const QString skrot = TServerFunctions::PasswordHash(Edit2->text());
        if (skrot.isEmpty()) {
            TServerFunctions::Komunikat(
                QStringLiteral("Błąd!"),
                QStringLiteral("Brak sufiksu hasła w pliku dat/cfg/service.cfg - logowanie nie jest możliwe!"),
                MB_ICONERROR);
            return;
        }

        ZapiszUstawienia();

        // At the first login and after every log-out.
        if (!SerwerWatekKolejkaZapytan)
            SerwerWatekKolejkaZapytan = new TSerwerWatekKolejkaZapytan();
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        kolejka->KolejkaJestWTrakciePracy = true;

        const auto [host, port] = RozdzielAdresSerwera(Edit3->text());
        kolejka->SerwerAdresIP = host;
        kolejka->SerwerPort = port;
        kolejka->Login = Edit1->text();
        kolejka->Password = Edit2->text();

        // Cleared before the wait window appears and the request is queued, so a code left by an
        // earlier attempt, such as 43, is not taken for this one's result.
        WynikOperacji = 0;
        PolaczZOknemCzekania();
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);

        // The body carries the user name without surrounding spaces and the hash computed above,
        // not the text of Edit2.
        Json::Object cialo;
        cialo.emplace("username", Json::toJsonString(Edit1->text().trimmed()));
        cialo.emplace("password", Json::toJsonString(skrot));
        cialo.emplace("send_data", true);

        // Set before the request is queued, so the awaited task is already the login when an
        // answer can come.
        AktualneZadanie = TKodZadania::Logowanie;
        kolejka->DodajDoKolejki(QStringLiteral("Logowanie"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("authorization"),
                                kolejka->WygenerujZapytanie(TKodZapytania::Autoryzacja, Json::Value(std::move(cialo))));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wysłać zapytania logowania!"));
    }
}

// The wait window is created after this one, so the link is made at the first login.
void TFormSerwerOknoLogowanie::PolaczZOknemCzekania()
{
    TFormSerwerOknoCzekania *okno = FormSerwerOknoCzekania;
    // Linking the same window twice would run each slot twice per signal. The QPointer turns null
    // when the linked window is destroyed, so a newly created one is linked at the next login.
    if (!okno || okno == PolaczoneOknoCzekania_)
        return;
    if (PolaczoneOknoCzekania_)
        PolaczoneOknoCzekania_->disconnect(this);
    PolaczoneOknoCzekania_ = okno;
    connect(okno, &TFormSerwerOknoCzekania::PrzerwijZadanie, this,
            &TFormSerwerOknoLogowanie::PrzerwanieWOknieCzekania);
    connect(okno, &TFormSerwerOknoCzekania::WznowKolejke, this,
            &TFormSerwerOknoLogowanie::WznowienieWOknieCzekania);
}

// An abort confirmed during a login ends the session that was being opened, so
// the next "Zaloguj" starts a new one.
void TFormSerwerOknoLogowanie::PrzerwanieWOknieCzekania()
{
    // The link outlasts the login, so signals arriving while this window is hidden are ignored
    // here and leave the session queue alone.
    if (!isVisible())
        return;
    // Set before the queue is stopped, so whatever reads the result during the stop already sees
    // the abort.
    WynikOperacji = 43;
    if (TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan)
        kolejka->PrzerwijZadanie();
    // Comes after PrzerwijZadanie, which still needs the queue object.
    ZwolnijKolejkeZapytan();
}

// Takes the abort code back to 0, the value of a login in progress, under the same visibility
// condition as the abort.
void TFormSerwerOknoLogowanie::WznowienieWOknieCzekania()
{
    if (isVisible())
        WynikOperacji = 0;
}

void TFormSerwerOknoLogowanie::Button2Click()
{
    if (PokazListeSerwerow)
        PokazListeSerwerow(this);
}

void TFormSerwerOknoLogowanie::CheckBox2Click()
{
    Edit2->setEchoMode(CheckBox2->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void TFormSerwerOknoLogowanie::ComboBox1Change() { WczytajURLLoginPasswordZCombo(); }

// Tests for emptiness without trimming, so a single space counts as text. Runs on each text change
// in the three edits, including those made from the settings or the server list.
void TFormSerwerOknoLogowanie::WlaczZaloguj()
{
    Button1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty() && !Edit3->text().isEmpty());
}

void TFormSerwerOknoLogowanie::Edit1Change() { WlaczZaloguj(); }
void TFormSerwerOknoLogowanie::Edit2Change() { WlaczZaloguj(); }
void TFormSerwerOknoLogowanie::Edit3Change() { WlaczZaloguj(); }

// True means the key is consumed. Enter is consumed even while Button1 is disabled, and Escape
// goes through closeEvent, so it saves the settings and can end the program.
bool TFormSerwerOknoLogowanie::KlawiszEdycji(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Button1->isEnabled())
            Button1->click();
        return true;
    default:
        return false;
    }
}

bool TFormSerwerOknoLogowanie::Edit1KeyPress(QKeyEvent *event) { return KlawiszEdycji(event); }
bool TFormSerwerOknoLogowanie::Edit2KeyPress(QKeyEvent *event) { return KlawiszEdycji(event); }

// Sees key presses before the edits do; returning true keeps the key from them, and false lets it
// be typed. Only the three edits are filtered, so Escape and Enter get this handling only while
// one of them has the focus.
bool TFormSerwerOknoLogowanie::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *klawisz = static_cast<QKeyEvent *>(event);
        if (watched == Edit1 || watched == Edit3)
            return Edit1KeyPress(klawisz);
        if (watched == Edit2)
            return Edit2KeyPress(klawisz);
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerOknoLogowanie::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored by the system is not a new show.
    if (!event->spontaneous())
        FormShow();
}

// Outside service mode it reads nothing, so the edits keep what they held when the window was last
// hidden. In service mode the order matters: fill the list, apply the settings with their index,
// then load the selected entry.
void TFormSerwerOknoLogowanie::FormShow()
{
    if (!FunkcjeSerwisoweWidoczne) {
        ComboBox1->hide();
        Button2->hide();
        return;
    }
    // The server list is offered once a list unit provides it.
    const bool lista = bool(WczytajListeSerwerow);
    ComboBox1->setVisible(lista);
    Button2->setVisible(lista);
    WczytajPlikZListaSerwerow();
    TProgramSettings ustawienia;
    // Filled from the controls first, so a value that readSettings does not set is applied back as
    // it was shown.
    PobierzUstawienia(ustawienia);
    TServerFunctions::readSettings(ustawienia);
    ZastosujUstawienia(ustawienia);
    // Runs last, so the selected entry wins over the saved texts: with entries "A" and "B" and a
    // saved index of 1, the URL, login and password of "B" replace them.
    WczytajURLLoginPasswordZCombo();
}

void TFormSerwerOknoLogowanie::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

// Saves and gives the opener back on every path, before deciding whether the program ends. The
// Hide hook uses hide(), which sends no close event, so hiding the window that way neither saves
// nor quits.
void TFormSerwerOknoLogowanie::FormClose()
{
    ZapiszUstawienia();
    OknoZKtoregoPokazalem.Oddaj();
    if (OknoWyboruWidoczne && OknoWyboruWidoczne())
        return;
    if (ZakonczAplikacje) {
        ZakonczAplikacje();
        return;
    }
    // Queued, so that the quit does not run inside this window's own close.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

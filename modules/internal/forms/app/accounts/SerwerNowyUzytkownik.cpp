/*
 * Builds one dialog that both adds and edits server accounts, and turns its fields into JSON
 * requests. PokazOknoNowyUzytkownik puts the widgets into one of two modes, and later steps read
 * the mode back from them: the text of Button1 and the enabled state of CheckBox1. Button1Click,
 * also reached by Enter, then goes to Dodaj or Zapisz, which send a request with a wait window.
 * The answer returns through the hooks registered in the constructor, which set the result, close
 * the dialog or announce an avatar. An edited account is held by its id and looked up again before
 * each use, because table positions may change.
 */
#include "SerwerNowyUzytkownik.h"

#include "app/objects/ListaObiektow.h"
#include "AvatarBox.h"
#include "Communication.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "PobieranieAvatara.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerKonfiguratorKont.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerUzytkownikZmianaHasla.h"
#include "StanProgramu.h"
#include "StronaKont.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TFormSerwerNowyUzytkownik *FormSerwerNowyUzytkownik = nullptr;

namespace {


// Checked in Dodaj only. The message shown there spells out the 8 as text, so both must change
// together.
constexpr int MinimalnaDlugoscHasla = 8;
// Counted in QString units, so a character outside the basic Unicode plane, such as an emoji,
// takes two of the 500.
constexpr int DlugoscOpisu = 500;

boost::json::string tekst(const QString &t) { return Json::toJsonString(t); }

} // namespace

// The customised hints leave out the minimise and maximise buttons. The widget has no parent, so
// no other widget deletes it. The widgets are created first, then the signals and hooks, because
// the lambdas use the widgets and Avatar_ through this.
TFormSerwerNowyUzytkownik::TFormSerwerNowyUzytkownik()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    QVBoxLayout *uklad = UkladDialogu(this, "FormSerwerNowyUzytkownik", 10);
    Label2 = NaglowekDialogu(this, QStringLiteral("Zdefiniowane grupy użytkowników"), 1.15);
    uklad->addWidget(Label2);

    // PanelAvatara gets its value in this call, so its settings can only follow it.
    QHBoxLayout *srodek = RzadZAvatarem(this, PanelAvatara);
    PanelAvatara->TekstNieobslugiwanegoFormatu = QStringLiteral("Nie obsługiwany format plików graficznych");
    PanelAvatara->StylNieobslugiwanegoFormatu = MB_OK | MB_ICONWARNING;
    PanelAvatara->FiltrZapisu = QStringLiteral(
        "All (*.svg *.gif *.png *.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.tif *.tiff);;"
        "Scalable Vector Graphics (*.svg);;GIF Image (*.gif);;Portable Network Graphics (*.png);;"
        "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;"
        "Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;TIFF Images (*.tif);;TIFF Images (*.tiff)");

    auto *siatka = new QGridLayout;
    siatka->setHorizontalSpacing(8);
    siatka->setVerticalSpacing(6);
    Edit5 = PoleTekstowe(this, "Edit5", QStringLiteral("Nazwa wyświetlana"), 50);
    Edit1 = PoleTekstowe(this, "Edit1", QStringLiteral("Login"), 50);
    Edit12 = PoleTekstowe(this, "Edit12", QStringLiteral("Hasło"), 32);
    Edit2 = PoleTekstowe(this, "Edit2", QStringLiteral("Hasło"), 32);
    Edit3 = PoleTekstowe(this, "Edit3", QStringLiteral("Adres E-Mail"), 150);
    Edit4 = PoleTekstowe(this, "Edit4", QStringLiteral("Stanowisko"), 150);
    Edit6 = PoleTekstowe(this, "Edit6", QStringLiteral("Biuro"), 25);
    Edit7 = PoleTekstowe(this, "Edit7", QStringLiteral("Telefon"), 20);
    // A validator stops wrong typing only while the text is valid. Text set by code, such as a
    // stored "+48 22", is still shown, and that is why eventFilter checks the keys of this box as
    // well.
    Edit7->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit7));
    for (QLineEdit *e : {Edit12, Edit2}) {
        MaskujHaslo(e, true);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    }
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Grupa"));
    JvMemo1 = new QPlainTextEdit(this);
    JvMemo1->setObjectName(QStringLiteral("JvMemo1"));
    JvMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    JvMemo1->setTabChangesFocus(true);
    JvMemo1->setFixedHeight(70);

    int wiersz = 0;
    // Places a label and its field in the current row. Logical column 0 takes grid columns 0 and
    // 1, column 1 takes 2 and 3. The row counter is captured by reference, so each increment below
    // moves the calls that follow it.
    auto dodaj = [&](const QString &podpis, QWidget *w, int kolumna) {
        auto *l = new QLabel(podpis, this);
        l->setTextFormat(Qt::PlainText);
        l->setBuddy(w);
        siatka->addWidget(l, wiersz, kolumna * 2, Qt::AlignRight | Qt::AlignVCenter);
        siatka->addWidget(w, wiersz, kolumna * 2 + 1);
    };
    dodaj(QStringLiteral("Nazwa wyświetlana:*"), Edit5, 0);
    dodaj(QStringLiteral("Adres E-Mail:*"), Edit3, 1);
    ++wiersz;
    dodaj(QStringLiteral("Login:\""), Edit1, 0);
    dodaj(QStringLiteral("Grupa:*"), ComboBox1, 1);
    ++wiersz;
    dodaj(QStringLiteral("Hasło:\""), Edit12, 0);
    dodaj(QStringLiteral("Stanowisko:"), Edit4, 1);
    ++wiersz;
    dodaj(QStringLiteral("Powtórz hasło:\""), Edit2, 0);
    dodaj(QStringLiteral("Biuro:"), Edit6, 1);
    ++wiersz;
    CheckBox1 = new QCheckBox(QStringLiteral("Pokaż hasło"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    siatka->addWidget(CheckBox1, wiersz, 1);
    dodaj(QStringLiteral("Telefon:"), Edit7, 1);
    ++wiersz;
    auto *podpisOpisu = new QLabel(QStringLiteral("Opis:"), this);
    podpisOpisu->setBuddy(JvMemo1);
    siatka->addWidget(podpisOpisu, wiersz, 0, Qt::AlignRight | Qt::AlignTop);
    // Spans grid columns 1 to 3, so the description is as wide as both field columns with the
    // label between them.
    siatka->addWidget(JvMemo1, wiersz, 1, 1, 3);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 1);
    srodek->addLayout(siatka, 1);
    uklad->addLayout(srodek, 1);

    auto *dol = new QHBoxLayout;
    auto *wymagane = new QLabel(QStringLiteral("* - Pola wymagane"), this);
    wymagane->setObjectName(QStringLiteral("Label1"));
    dol->addWidget(wymagane);
    dol->addStretch(1);
    Button3 = new QPushButton(QStringLiteral("Edytuj hasło"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral("Edytuj hasło"));
    Button1 = new QPushButton(QStringLiteral("Dodaj"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    dol->addWidget(Button3);
    dol->addWidget(Button1);
    dol->addWidget(Button2);
    uklad->addLayout(dol);

    resize(720, 380);

    // These are the required boxes; title, office and phone are optional and do not affect the
    // button. The signal textChanged also fires when code sets the text, so Edit5Change runs
    // several times while an account is being loaded.
    for (QLineEdit *e : {Edit5, Edit1, Edit12, Edit2, Edit3})
        connect(e, &QLineEdit::textChanged, this, &TFormSerwerNowyUzytkownik::Edit5Change);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormSerwerNowyUzytkownik::Edit5Change);
    // Enter is taken before the boxes see it: the phone box's digit rule would
    // swallow it for a stored number with other characters.
    for (QLineEdit *e : {Edit5, Edit1, Edit12, Edit2, Edit3, Edit4, Edit6, Edit7})
        e->installEventFilter(this);
    JvMemo1->installEventFilter(this);
    // The cut sets the text again and so re-enters this handler once: 503 characters become 500,
    // and the nested call finds 500 not greater than 500 and stops. Setting the text puts the
    // cursor at the start, hence the move to the end.
    connect(JvMemo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = JvMemo1->toPlainText();
        if (t.size() > DlugoscOpisu) {
            JvMemo1->setPlainText(t.left(DlugoscOpisu));
            JvMemo1->moveCursor(QTextCursor::End);
        }
    });
    // The signal clicked is not emitted by setChecked, so code that resets the box must call
    // CheckBox1Click itself, as PokazOknoNowyUzytkownik does.
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormSerwerNowyUzytkownik::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerNowyUzytkownik::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerNowyUzytkownik::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormSerwerNowyUzytkownik::Button3Click);
    connect(PanelAvatara, &TAvatarBox::Klikniety, this, &TFormSerwerNowyUzytkownik::Image1Click);

    // The first lambda accepts an id only while the dialog is visible, in edit mode and still on
    // that account: with account 12 open, a question about account 7 gives false.
    Avatar_ = new TPobieranieAvatara(
        PanelAvatara,
        {TKodZadania::AvatarKonta, TKodZapytania::PobierzAvatarUzytkownika,
         QStringLiteral("Pobieranie avatara użytkownika")},
        [this](qint32 Id) { return isVisible() && !TrybDodawania() && Id == IDEdytowanego.toInt(); },
        [this] {
            // A thumbnail that comes after the dialog closed or changed mode is not drawn;
            // the account is found by its id, the table may have been fetched anew.
            if (isVisible() && !TrybDodawania())
                WczytajObrazekZListyIWyswietlWImage(TServerFunctions::getIndexInArrayOfIdUser(IDEdytowanego.toInt()));
        },
        this);

    // Lets the completion step read and set the result and close the dialog without knowing this
    // class. The avatar hook ignores the index it is given, since the redraw lambda above finds
    // the account by its id.
    CeleZakonczenia.FormSerwerNowyUzytkownik = TCelSerwerNowyUzytkownik{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
        .Close = [this] { close(); },
        .IndeksEdytowanego = [this] { return IndeksEdytowanego; },
        .WczytajObrazekZListyIWyswietlWImage = [this](int) { Avatar_->Nadeszlo(); },
    };
    // The group pages of "Powiązania" open the dialog through this hook.
    OknoNowegoUzytkownika.PokazOknoNowyUzytkownik = [this](QWidget *Opener, const QString &Tryb, int Indeks,
                                                            int KtoraGrupeWskazac) {
        PokazOknoNowyUzytkownik(Opener, Tryb, Indeks, KtoraGrupeWskazac);
    };
}

// Both hook sets hold lambdas that captured this, so they are emptied before the object goes; a
// later call through them would use a destroyed dialog. The global pointer is cleared only if it
// names this instance.
TFormSerwerNowyUzytkownik::~TFormSerwerNowyUzytkownik()
{
    OknoNowegoUzytkownika = TOknoNowegoUzytkownika();
    CeleZakonczenia.FormSerwerNowyUzytkownik.reset();
    if (FormSerwerNowyUzytkownik == this)
        FormSerwerNowyUzytkownik = nullptr;
}

QString TFormSerwerNowyUzytkownik::Base64Obrazka() const { return PanelAvatara->Base64Obrazka; }
QString TFormSerwerNowyUzytkownik::Base64Znacznik() const { return PanelAvatara->Base64Znacznik; }
void TFormSerwerNowyUzytkownik::PobierzAvatar(qint32 ID) { Avatar_->Pobierz(ID); }

// The button's caption is the mode. It is "Dodaj" from construction and is changed only in
// PokazOknoNowyUzytkownik, so rewording the caption means changing this comparison too.
bool TFormSerwerNowyUzytkownik::TrybDodawania() const
{
    return Button1->text() == QLatin1String("Dodaj");
}

// Rows are added in table order, so a row number is also an index into
// SerwerTablicaGrupUzytkownikow, and Dodaj and Zapisz rely on that. Sorting the list here would
// assign wrong groups. Signals are blocked so that Edit5Change does not run on a half-filled list,
// and both ways out unblock them.
void TFormSerwerNowyUzytkownik::WypelnijComboBoxGrup()
{
    try {
        ComboBox1->blockSignals(true);
        ComboBox1->clear();
        if (DB)
            for (const TGroup &g : DB->SerwerTablicaGrupUzytkownikow)
                ComboBox1->addItem(g.Nazwa);
        // Adding the first item to an empty combo box selects it. Clearing the selection makes the
        // group a deliberate choice, as Edit5Change requires an index of 0 or more.
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->blockSignals(false);
    } catch (...) {
        ComboBox1->blockSignals(false);
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić grup na combobox!"));
    }
}

// The dialog is shown first and filled afterwards, so the common reset of passwords, result and
// avatar comes before the split by mode. A Tryb other than the two known ones ends after that
// reset.
void TFormSerwerNowyUzytkownik::PokazOknoNowyUzytkownik(QWidget *FormaZKtorejPokazuje, const QString &Tryb,
                                                        int IndeksElementu, int KtoraGrupeWskazac)
{
    KursorOczekiwania kursor;
    try {
        Otwierajacy_.Przejmij(this, FormaZKtorejPokazuje);
        OknoDialogowe::PokazNaWierzchu(this);
        Edit12->clear();
        Edit2->clear();
        WynikOperacji = 0;
        Avatar_->Zacznij();
        // Each opening starts from the placeholder: nothing of an earlier account stays.
        PanelAvatara->Wyczysc();
        PanelAvatara->PokazZastepczy();

        const QString serwer = DB ? DB->SerwerNastawy.Nazwa : QString();
        auto naglowek = [&](const QString &t) {
            setWindowTitle(serwer + QStringLiteral(" - ") + t);
            Label2->setText(serwer + QStringLiteral(" / ") + t);
        };

        if (Tryb == QLatin1String("Nowy")) {
            naglowek(QStringLiteral("Nowy użytkownik"));
            // With no index and an empty id, lookups in the edit paths fail to parse a number and
            // find no account.
            IndeksEdytowanego = -1;
            IDEdytowanego.clear();
            for (QLineEdit *e : {Edit5, Edit1, Edit12, Edit2, Edit3, Edit4, Edit6, Edit7})
                e->clear();
            JvMemo1->clear();
            // Enabling CheckBox1 is more than appearance: Edit5Change takes it as the sign that
            // passwords are required, so it must come before the call below.
            Edit12->setEnabled(true);
            Edit2->setEnabled(true);
            CheckBox1->setEnabled(true);
            CheckBox1->setChecked(false);
            CheckBox1Click();
            WypelnijComboBoxGrup();
            // An index outside the list, such as -1, leaves no group selected, and the add button
            // stays disabled until one is chosen.
            if (KtoraGrupeWskazac >= 0 && KtoraGrupeWskazac < ComboBox1->count())
                ComboBox1->setCurrentIndex(KtoraGrupeWskazac);
            Button1->setText(QStringLiteral("Dodaj"));
            Button3->hide();
            ComboBox1->setEnabled(true);
            // Called directly because clearing boxes that are already empty emits no signal, and
            // the button could keep the enabled state of an earlier edit.
            Edit5Change();
            Edit5->setFocus();
            return;
        }
        if (Tryb != QLatin1String("Edytuj"))
            return;
        // The exception goes no further than the handler at the end of this method, which writes
        // it to the log.
        if (!DB || IndeksElementu < 0 || IndeksElementu >= DB->SerwerTablicaKont.size())
            throw std::out_of_range("account index");
        const TUser konto = DB->SerwerTablicaKont.at(IndeksElementu);
        WypelnijComboBoxGrup();
        // Table position 0 is the system's administrator: the group list shows its first row, if
        // there is one, and is locked. Zapisz reads that lock and sends no group for this account.
        if (IndeksElementu > 0) {
            naglowek(QStringLiteral("Edytuj użytkownika"));
            ComboBox1->setEnabled(true);
            // A negative IdUserGroup means no group, so no row is selected and no lookup is made.
            ComboBox1->setCurrentIndex(konto.IdUserGroup < 0
                                           ? -1
                                           : TServerFunctions::getIndexInArrayOfIdGroup(konto.IdUserGroup));
        } else {
            naglowek(QStringLiteral("Edycja Administratora systemu"));
            ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
            ComboBox1->setEnabled(false);
        }
        IndeksEdytowanego = IndeksElementu;
        // The id is what Zapisz, Button3Click and the avatar lambdas work with; the index is only
        // good for the table as it is now. Both are set before the avatar is requested below, so
        // that its answer can be matched to this account.
        IDEdytowanego = QString::number(konto.IdUser);
        Edit5->setText(konto.NazwaWyswietlana.trimmed());
        Edit1->setText(konto.Login.trimmed());
        Edit4->setText(konto.Tytul.trimmed());
        Edit3->setText(konto.AdresEmail.trimmed());
        Edit6->setText(konto.Biuro.trimmed());
        JvMemo1->setPlainText(konto.Opis.trimmed());
        Edit7->setText(konto.Telefon.trimmed());
        // Setting text leaves the cursor at its end; moving it to 0 shows the beginning of values
        // longer than the box.
        for (QLineEdit *e : {Edit5, Edit1, Edit4, Edit3, Edit6, Edit7})
            e->setCursorPosition(0);
        CheckBox1->setChecked(false);
        CheckBox1Click();
        Edit12->setEnabled(false);
        Edit2->setEnabled(false);
        // Passwords are not edited in this mode. The disabled check box makes Edit5Change ignore
        // the two empty password boxes.
        CheckBox1->setEnabled(false);
        Button1->setText(QStringLiteral("Zapisz zmiany"));
        // Set after the fields are filled, since the signals sent while filling may have disabled
        // the button. The next change of a required field evaluates it again.
        Button1->setEnabled(true);
        Button3->show();
        Edit5->setFocus();
        WczytajObrazekZListyIWyswietlWImage(IndeksElementu);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna nowego użytkownika"));
    }
}

// An index outside the table, including the negative one of an account that is gone, changes
// nothing in the avatar box.
void TFormSerwerNowyUzytkownik::WczytajObrazekZListyIWyswietlWImage(int IndeksElementuZListy)
{
    if (DB && IndeksElementuZListy >= 0 && IndeksElementuZListy < DB->SerwerTablicaKont.size()) {
        const TUser &konto = DB->SerwerTablicaKont.at(IndeksElementuZListy);
        Avatar_->Pokaz(konto.IdUser, konto.Avatar);
    }
}

// Only emptiness is tested here; equality and length of the passwords wait for the click. With
// "abc" in both password boxes and the rest filled in, the button is enabled and Dodaj then
// refuses.
void TFormSerwerNowyUzytkownik::Edit5Change()
{
    const bool wspolne = !Edit5->text().isEmpty() && !Edit1->text().isEmpty() && !Edit3->text().isEmpty()
                         && ComboBox1->currentIndex() >= 0;
    if (CheckBox1->isEnabled())
        Button1->setEnabled(wspolne && !Edit12->text().isEmpty() && !Edit2->text().isEmpty());
    else
        Button1->setEnabled(wspolne);
}

void TFormSerwerNowyUzytkownik::CheckBox1Click()
{
    MaskujHaslo(Edit12, !CheckBox1->isChecked());
    MaskujHaslo(Edit2, !CheckBox1->isChecked());
}

void TFormSerwerNowyUzytkownik::Image1Click()
{
    WybierzAvatar(this, PanelAvatara);
}

// Also called from eventFilter on Enter. The password comparison runs in both modes; in edit mode
// both boxes were cleared on opening and are disabled, so two empty texts match and the check
// passes.
void TFormSerwerNowyUzytkownik::Button1Click()
{
    try {
        if (Edit12->text() != Edit2->text()) {
            TServerFunctions::Komunikat(QStringLiteral("Hasła"), QStringLiteral("Hasła nie są takie same"),
                                        MB_OK | MB_ICONWARNING | MB_TOPMOST);
            return;
        }
        if (TrybDodawania())
            Dodaj();
        else
            Zapisz();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wysłać konta użytkownika!"));
    }
}

// Each check returns before anything is queued, leaving the dialog open with its contents. The
// dialog is not closed here after sending either; the completion step has the Close hook for that.
void TFormSerwerNowyUzytkownik::Dodaj()
{
    // A password of 7 characters is refused and one of 8 passes. The length is taken from the
    // typed text, as the hash made below says nothing about it.
    if (Edit12->text().length() < MinimalnaDlugoscHasla || Edit2->text().length() < MinimalnaDlugoscHasla) {
        TServerFunctions::Komunikat(QStringLiteral("Błąd!"),
                                    QStringLiteral("Zdefiniowane hasło musi mieć minimum 8 znaków!"),
                                    MB_OK | MB_ICONWARNING | MB_TOPMOST);
        return;
    }
    const int grupa = ComboBox1->currentIndex();
    if (!DB || grupa < 0 || grupa >= DB->SerwerTablicaGrupUzytkownikow.size())
        return;
    if (!SerwerWatekKolejkaZapytan)
        return;
    // Without the suffix the server would keep a hash that no login matches.
    const QString skrot = TServerFunctions::PasswordHash(Edit12->text());
    if (skrot.isEmpty()) {
        TServerFunctions::Komunikat(
            QStringLiteral("Błąd!"),
            QStringLiteral("Brak sufiksu hasła w pliku dat/cfg/service.cfg - dodanie konta nie jest możliwe!"),
            MB_OK | MB_ICONERROR | MB_TOPMOST);
        return;
    }

    Json::Object konto;
    konto.emplace("login", tekst(Edit1->text()));
    konto.emplace("display_name", tekst(Edit5->text()));
    konto.emplace("password", tekst(skrot));
    konto.emplace("descriptions", tekst(JvMemo1->toPlainText()));
    konto.emplace("office", tekst(Edit6->text()));
    konto.emplace("phone", tekst(Edit7->text()));
    // Empty when no picture was chosen; the key is sent all the same, unlike in Zapisz.
    konto.emplace("avatar", tekst(Base64Obrazka()));
    konto.emplace("email", tekst(Edit3->text()));
    konto.emplace("title", tekst(Edit4->text()));
    // Takes the id by row number, so two groups with the same name stay distinct.
    konto.emplace("id_user_group", DB->SerwerTablicaGrupUzytkownikow.at(grupa).ID);
    // The form has no fields for the overlay, so each account added here starts with this name and
    // colour.
    konto.emplace("_default_overlay_name", tekst(QStringLiteral("Wszystkie")));
    konto.emplace("_default_overlay_color", tekst(QStringLiteral("#2193F3")));
    // The query takes a list of accounts; this dialog sends a list of one.
    Json::Array lista;
    lista.push_back(std::move(konto));

    // Reset before sending, so that the result of an earlier attempt in the same opening is not
    // taken for this one.
    WynikOperacji = 0;
    WyslijDoBazyZCzekaniem(this, TKodZadania::DodanieKonta, QStringLiteral("Dodawanie użytkownika"),
                           TKodZapytania::DodajUzytkownikow, Json::Value(std::move(lista)));
}

// Compares the form with the record as it is in the table now, not as it was when the dialog
// opened, and sends only the differences.
void TFormSerwerNowyUzytkownik::Zapisz()
{
    if (!DB)
        return;
    bool ok = false;
    const qint32 id = IDEdytowanego.toInt(&ok);
    // The account is found again by its id: the table may have been fetched anew meanwhile.
    const int indeks = ok ? TServerFunctions::getIndexInArrayOfIdUser(id) : -1;
    if (indeks < 0) {
        DodajBladDoLogu(QStringLiteral("Edytowane konto nie istnieje już na serwerze!"));
        close();
        return;
    }
    IndeksEdytowanego = indeks;
    // A copy, so the comparisons below do not depend on the table keeping its storage.
    const TUser konto = DB->SerwerTablicaKont.at(indeks);

    Json::Object zmiany;
    // The comparison is exact, including letter case. A cleared field counts as a change and is
    // sent as an empty text: a stored phone "123" emptied by the user gives "phone": "".
    auto porownaj = [&](const char *klucz, const QString &wpisane, const QString &zapisane) {
        if (wpisane != zapisane)
            zmiany.emplace(klucz, tekst(wpisane));
    };
    porownaj("login", Edit1->text(), konto.Login);
    porownaj("display_name", Edit5->text(), konto.NazwaWyswietlana);
    porownaj("descriptions", JvMemo1->toPlainText(), konto.Opis);
    porownaj("office", Edit6->text(), konto.Biuro);
    porownaj("phone", Edit7->text(), konto.Telefon);
    // An empty value means that no picture was chosen in this opening, so the stored avatar is
    // left alone rather than erased.
    if (!Base64Obrazka().isEmpty() && Base64Obrazka().toLatin1() != konto.Avatar)
        zmiany.emplace("avatar", tekst(Base64Obrazka()));
    porownaj("email", Edit3->text(), konto.AdresEmail);
    porownaj("title", Edit4->text(), konto.Tytul);
    // A disabled group list (the system's administrator) is no choice of the user.
    const int grupa = ComboBox1->currentIndex();
    if (ComboBox1->isEnabled() && grupa >= 0 && grupa < DB->SerwerTablicaGrupUzytkownikow.size()) {
        const qint32 wybrana = DB->SerwerTablicaGrupUzytkownikow.at(grupa).ID;
        if (konto.IdUserGroup < 0 || TServerFunctions::getIdGroup(ComboBox1->currentText()) != konto.IdUserGroup)
            zmiany.emplace("id_user_group", wybrana);
    }
    // With nothing changed no query is sent, and the dialog closes as if cancelled.
    if (zmiany.empty()) {
        close();
        return;
    }
    // The order is fixed: first the id as text, then the object of changes, for example ["7",
    // {"phone": "123"}].
    Json::Array argv;
    argv.push_back(tekst(IDEdytowanego));
    argv.push_back(std::move(zmiany));
    WyslijDoBazyZCzekaniem(this, TKodZadania::EdycjaKonta, QStringLiteral("Edycja użytkownika"),
                           TKodZapytania::EdytujUzytkownika, Json::Value(std::move(argv)));
}

void TFormSerwerNowyUzytkownik::Button2Click()
{
    close();
}

// Looks the account up by id at the moment of the click, because the password window takes a table
// index and the one stored at opening may be out of date. If the account is gone, nothing opens.
void TFormSerwerNowyUzytkownik::Button3Click()
{
    if (!FormSerwerUzytkownikZmianaHasla)
        return;
    bool ok = false;
    const qint32 id = IDEdytowanego.toInt(&ok);
    const int indeks = ok ? TServerFunctions::getIndexInArrayOfIdUser(id) : -1;
    if (indeks >= 0)
        FormSerwerUzytkownikZmianaHasla->PokazOkno(this, indeks);
}

// Disables the accounts page for as long as the dialog is open; closeEvent is the counterpart that
// enables it again.
void TFormSerwerNowyUzytkownik::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FormSerwerKonfiguratorKont)
        FormSerwerKonfiguratorKont->setEnabled(false);
}

// Cancelling, saving without changes and the Close hook all go through close(), so this is the one
// place that undoes the opening. The main window is enabled whichever window opened the dialog.
// The accounts page is enabled and then redrawn from the table, so that it shows its current
// contents.
void TFormSerwerNowyUzytkownik::closeEvent(QCloseEvent *event)
{
    // The passwords do not stay in the closed window.
    Edit12->clear();
    Edit2->clear();
    Otwierajacy_.Oddaj();
    if (FormSerwerOknoGlowne)
        FormSerwerOknoGlowne->setEnabled(true);
    if (FormSerwerKonfiguratorKont) {
        FormSerwerKonfiguratorKont->setEnabled(true);
        FormSerwerKonfiguratorKont->WyswietlKontaNaLiscie();
    }
    event->accept();
}

void TFormSerwerNowyUzytkownik::keyPressEvent(QKeyEvent *event)
{
    if (!ZamknijPoEscape(this, event))
        QWidget::keyPressEvent(event);
}

bool TFormSerwerNowyUzytkownik::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the key. In the phone box a printable non-digit is dropped, while
    // Backspace or Ctrl+C carry no printable text and pass. Enter submits from the description
    // too, so it adds no line there, and it is swallowed even when Button1 is disabled.
    if ((watched == JvMemo1 || qobject_cast<QLineEdit *>(watched)) && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        const int klawisz = k->key();
        // Digits only, also while a stored number with other characters is shown.
        if (watched == Edit7 && !k->text().isEmpty() && k->text().at(0).isPrint() && !k->text().at(0).isDigit())
            return true;
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            if (Button1->isEnabled())
                Button1Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

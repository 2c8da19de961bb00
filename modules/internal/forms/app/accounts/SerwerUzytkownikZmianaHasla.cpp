#include "SerwerUzytkownikZmianaHasla.h"

#include "Communication.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "PolaFormularza.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "StronaKont.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormSerwerUzytkownikZmianaHasla *FormSerwerUzytkownikZmianaHasla = nullptr;

namespace {


// The request code of "master_update_user".
constexpr int MinimalnaDlugoscHasla = 8;

void blad(const QString &Tekst)
{
    TServerFunctions::Komunikat(QStringLiteral("Błąd!"), Tekst, MB_OK | MB_ICONWARNING | MB_TOPMOST);
}

QLineEdit *poleHasla(QWidget *rodzic, const char *nazwa, const QString &podpowiedz)
{
    auto *e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setToolTip(podpowiedz);
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(32);
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    return e;
}

} // namespace

TFormSerwerUzytkownikZmianaHasla::TFormSerwerUzytkownikZmianaHasla()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    QVBoxLayout *uklad = UkladDialogu(this, "FormSerwerUzytkownikZmianaHasla", 8);
    Label2 = NaglowekDialogu(this, QStringLiteral("Podaj nowe hasło"), 1);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    uklad->addWidget(Label2);

    Edit12 = poleHasla(this, "Edit12", QStringLiteral("Hasło"));
    Edit2 = poleHasla(this, "Edit2", QStringLiteral("Powtórz hasło"));
    uklad->addWidget(Edit12);
    uklad->addWidget(Edit2);

    CheckBox1 = new QCheckBox(QStringLiteral("Pokaż hasło"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    uklad->addWidget(CheckBox1);

    uklad->addLayout(PolaFormularza::PrzyciskiDialogu(this, QStringLiteral("Zapisz"), &Button1, &Button2));
    Button1->setEnabled(false);

    setFixedSize(340, 190);

    connect(Edit12, &QLineEdit::textChanged, this, &TFormSerwerUzytkownikZmianaHasla::Edit12Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormSerwerUzytkownikZmianaHasla::Edit12Change);
    connect(Edit12, &QLineEdit::returnPressed, this, &TFormSerwerUzytkownikZmianaHasla::Edit12KeyPressEnter);
    connect(Edit2, &QLineEdit::returnPressed, this, &TFormSerwerUzytkownikZmianaHasla::Edit12KeyPressEnter);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormSerwerUzytkownikZmianaHasla::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerUzytkownikZmianaHasla::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerUzytkownikZmianaHasla::Button2Click);

    CeleZakonczenia.FormSerwerUzytkownikZmianaHasla = TCelSerwerUzytkownikZmianaHasla{
        .Close = [this] { close(); },
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
    };
}

TFormSerwerUzytkownikZmianaHasla::~TFormSerwerUzytkownikZmianaHasla()
{
    CeleZakonczenia.FormSerwerUzytkownikZmianaHasla.reset();
    if (FormSerwerUzytkownikZmianaHasla == this)
        FormSerwerUzytkownikZmianaHasla = nullptr;
}

void TFormSerwerUzytkownikZmianaHasla::PokazOkno(QWidget *FormaZKtorejPokazuje, int IndeksElementu)
{
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        this->IndeksElementu = IndeksElementu;
        IdUzytkownika.reset();
        WynikOperacji = 0;
        OknoDialogowe::PokazNaWierzchu(this);
        Edit12->clear();
        Edit2->clear();

        QString nazwaSerwera, nazwaKonta;
        if (DB) {
            nazwaSerwera = DB->SerwerNastawy.Nazwa;
            if (IndeksElementu >= 0 && IndeksElementu < DB->SerwerTablicaKont.size()) {
                const TUser &konto = DB->SerwerTablicaKont.at(IndeksElementu);
                nazwaKonta = konto.NazwaWyswietlana;
                IdUzytkownika = konto.IdUser;
            }
        }
        const QString naglowek = nazwaSerwera + QStringLiteral(" - ") + nazwaKonta + QStringLiteral(" - Hasło");
        setWindowTitle(naglowek);
        Label2->setText(naglowek);
        Button1->setEnabled(false);
        Edit12->setFocus();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna zmiany hasła!"));
    }
}

void TFormSerwerUzytkownikZmianaHasla::Edit12Change()
{
    Button1->setEnabled(!Edit12->text().isEmpty() && !Edit2->text().isEmpty());
}

void TFormSerwerUzytkownikZmianaHasla::Edit12KeyPressEnter()
{
    if (Button1->isEnabled())
        Button1Click();
}

void TFormSerwerUzytkownikZmianaHasla::CheckBox1Click()
{
    MaskujHaslo(Edit12, !CheckBox1->isChecked());
    MaskujHaslo(Edit2, !CheckBox1->isChecked());
}

void TFormSerwerUzytkownikZmianaHasla::Button1Click()
{
    try {
        const QString haslo = Edit12->text();
        if (haslo != Edit2->text()) {
            blad(QStringLiteral("Hasła nie są takie same! Proszę wprowadzić poprawne hasła"));
            return;
        }
        if (haslo.length() < MinimalnaDlugoscHasla || Edit2->text().length() < MinimalnaDlugoscHasla) {
            blad(QStringLiteral("Zdefiniowane hasło musi mieć minimum 8 znaków!"));
            return;
        }
        if (IndeksElementu < 0 || !IdUzytkownika)
            return;
        if (!SerwerWatekKolejkaZapytan)
            return;
        // Without the suffix the server would receive a hash it cannot match.
        const QString skrot = TServerFunctions::PasswordHash(haslo);
        if (skrot.isEmpty()) {
            TServerFunctions::Komunikat(
                QStringLiteral("Błąd!"),
                QStringLiteral("Brak sufiksu hasła w pliku dat/cfg/service.cfg - zmiana hasła nie jest możliwa!"),
                MB_OK | MB_ICONERROR | MB_TOPMOST);
            return;
        }

        Json::Object zmiana;
        zmiana.emplace("password", Json::toJsonString(skrot));
        Json::Array argv;
        argv.push_back(Json::toJsonString(QString::number(*IdUzytkownika)));
        argv.push_back(std::move(zmiana));

        WynikOperacji = 0;
        WyslijDoBazyZCzekaniem(this, TKodZadania::ZmianaHasla, QStringLiteral("Edycja hasła użytkownika"),
                               TKodZapytania::EdytujUzytkownika, Json::Value(std::move(argv)));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wysłać zmiany hasła!"));
    }
}

void TFormSerwerUzytkownikZmianaHasla::Button2Click()
{
    close();
}

void TFormSerwerUzytkownikZmianaHasla::closeEvent(QCloseEvent *event)
{
    // The passwords do not stay in the closed window.
    Edit12->clear();
    Edit2->clear();
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}

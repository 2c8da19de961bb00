/*
 * Collects the four texts of one server entry and passes them to the list window, which owns the
 * entries. The accept button's caption doubles as the mode: PokazOkno sets it, and Button1Click
 * reads it back to choose between DodajWpis and ZmienWpis. Both buttons end in close(), so
 * closeEvent does the clean-up for them as well as for the window's own close button.
 */
#include "ListaSerwerowAdd.h"

#include "ListaSerwerow.h"
#include "Log.h"
#include "OknoDialogowe.h"
#include "PolaFormularza.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormListaSerwerowAdd *FormListaSerwerowAdd = nullptr;

TFormListaSerwerowAdd::TFormListaSerwerowAdd()
    : QWidget(nullptr, OknoDialogowe::FlagiDialogu)
{
    setObjectName(QStringLiteral("FormListaSerwerowAdd"));
    setWindowTitle(QStringLiteral("Kestrova - Dodaj serwer"));
    setAttribute(Qt::WA_QuitOnClose, false);
    FormListaSerwerowAdd = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    uklad->addWidget(OknoDialogowe::Naglowek(this, QStringLiteral("Dodaj serwer"), QStringLiteral("Label1"), &Label1));
    auto *pola = new QVBoxLayout;
    pola->setContentsMargins(16, 8, 16, 4);
    // The order of creation is also the order on screen and of the Tab key: Edit1, Edit3, Edit4,
    // Edit2.
    auto pole = [this, pola](const char *nazwa, const QString &podpowiedz) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setPlaceholderText(podpowiedz);
        e->setMaxLength(256);
        pola->addWidget(e);
        // textChanged also fires when code sets the text, so filling the fields in PokazOkno
        // updates the accept button. Button1 is still null here, so no text may be set before it
        // is created.
        connect(e, &QLineEdit::textChanged, this, &TFormListaSerwerowAdd::EditChange);
        return e;
    };
    Edit1 = pole("Edit1", QStringLiteral("Nazwa"));
    Edit3 = pole("Edit3", QStringLiteral("URL"));
    Edit4 = pole("Edit4", QStringLiteral("Login"));
    Edit2 = pole("Edit2", QStringLiteral("Hasło"));
    Edit2->setEchoMode(QLineEdit::Password);
    CheckBox1 = new QCheckBox(QStringLiteral("Pokaż hasło"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    pola->addWidget(CheckBox1);
    uklad->addLayout(pola);

    // The caption given here lasts only until PokazOkno replaces it with the mode.
    QHBoxLayout *przyciski = PolaFormularza::PrzyciskiDialogu(this, QStringLiteral("Zapisz"), &Button1, &Button2);
    Button1->setEnabled(false);
    przyciski->setContentsMargins(16, 4, 16, 0);
    uklad->addLayout(przyciski);
    // The height is taken from the size hint, so this has to follow the filling of the layout.
    setFixedSize(340, sizeHint().height());

    connect(Button1, &QPushButton::clicked, this, &TFormListaSerwerowAdd::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormListaSerwerowAdd::Button2Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormListaSerwerowAdd::CheckBox1Click);
}

TFormListaSerwerowAdd::~TFormListaSerwerowAdd()
{
    if (FormListaSerwerowAdd == this)
        FormListaSerwerowAdd = nullptr;
}

void TFormListaSerwerowAdd::PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &Tryb, int IndeksElementu)
{
    KursorOczekiwania kursor;
    try {
        OknoDialogowe::PokazNaWierzchu(this);
        OknoZKtoregoPokazywalem.Przejmij(this, OknoZKtoregoPokazuje);
        // Button1Click compares this caption with the same literals; changing the wording in one
        // place only would make accepting do nothing but close.
        Button1->setText(Tryb);
        if (Tryb == QLatin1String("Dodaj")) {
            for (QLineEdit *e : {Edit1, Edit3, Edit4, Edit2})
                e->clear();
            // Clearing a field that is already empty emits no signal, so the button is disabled
            // explicitly.
            Button1->setEnabled(false);
        } else if (Tryb == QLatin1String("Edytuj")) {
            IndeksElementuEdytowanego = IndeksElementu;
            if (FormListaSerwerow && IndeksElementu >= 0 && IndeksElementu < FormListaSerwerow->Wpisy().size()) {
                // The reference stays valid because setting the texts runs only EditChange, which
                // does not touch the list.
                const TWpisListySerwerow &w = FormListaSerwerow->Wpisy().at(IndeksElementu);
                Edit1->setText(w.name);
                Edit3->setText(w.url);
                Edit4->setText(w.login);
                Edit2->setText(w.password);
            }
        }
        Edit1->setFocus();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna NowegoSerwera!"));
    }
}

void TFormListaSerwerowAdd::Button1Click()
{
    // The values follow the member order name, url, login, password. Surrounding spaces are
    // removed from the password too.
    const TWpisListySerwerow w{Edit1->text().trimmed(), Edit3->text().trimmed(), Edit4->text().trimmed(),
                               Edit2->text().trimmed()};
    if (FormListaSerwerow) {
        if (Button1->text() == QLatin1String("Dodaj"))
            FormListaSerwerow->DodajWpis(w);
        else if (Button1->text() == QLatin1String("Edytuj") && IndeksElementuEdytowanego >= 0)
            FormListaSerwerow->ZmienWpis(IndeksElementuEdytowanego, w);
    }
    // Closing comes last because closeEvent resets the index and clears the password field, both
    // of which are used above.
    close();
}

void TFormListaSerwerowAdd::Button2Click() { close(); }

void TFormListaSerwerowAdd::CheckBox1Click()
{
    Edit2->setEchoMode(CheckBox1->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void TFormListaSerwerowAdd::EditChange()
{
    // All four fields are required, so an entry whose password loads empty cannot be accepted
    // until one is typed.
    Button1->setEnabled(!Edit1->text().isEmpty() && !Edit3->text().isEmpty() && !Edit4->text().isEmpty()
                        && !Edit2->text().isEmpty());
}

void TFormListaSerwerowAdd::closeEvent(QCloseEvent *event)
{
    // With -1, Button1Click changes no row until the next "Edytuj" opening sets an index.
    IndeksElementuEdytowanego = -1;
    // The password does not stay in the closed dialog.
    Edit2->clear();
    // setChecked does not emit clicked, so CheckBox1Click does not run and the echo mode has to be
    // reset separately.
    CheckBox1->setChecked(false);
    Edit2->setEchoMode(QLineEdit::Password);
    OknoZKtoregoPokazywalem.Oddaj();
    event->accept();
}

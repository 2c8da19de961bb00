/*
 * Takes a typed place, asks TMapAPI for it and moves the editor's map to the box in the answer.
 * Button and Enter key both lead to Button1Click, which hands the reply text to PrzyblizDoWyniku.
 * The window deletes itself when closed, and its destructor clears the global pointer, so callers
 * must not keep their own.
 */
#include "MapSearch.h"

#include "Json.h"
#include "MapAPI.h"
#include "OknoEdycjaMapy.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TFormMapSearch *FormMapSearch = nullptr;

TFormMapSearch::TFormMapSearch()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    FormMapSearch = this;
    setObjectName(QStringLiteral("FormMapSearch"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestrova - Wyszukaj na mapie"));
    setFixedSize(300, 100);
    auto *uklad = new QVBoxLayout(this);
    auto *naglowek = new QLabel(QStringLiteral("Szukaj na mapie"), this);
    naglowek->setObjectName(QStringLiteral("Label1"));
    naglowek->setStyleSheet(QStringLiteral("background: rgb(0,147,255); color: white; padding: 4px;"));
    naglowek->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setMaxLength(50);
    Edit1->setPlaceholderText(QStringLiteral("Podaj miejsce lub adres"));
    Button1 = new QPushButton(QStringLiteral("Szukaj"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(Edit1, 1);
    wiersz->addWidget(Button1);
    uklad->addWidget(naglowek);
    uklad->addLayout(wiersz);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Enter follows the button's state, so a disabled button blocks both ways of searching.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (Button1->isEnabled())
            Button1Click();
    });
}

TFormMapSearch::~TFormMapSearch()
{
    if (FormMapSearch == this)
        FormMapSearch = nullptr;
}

void TFormMapSearch::Pokaz()
{
    show();
    // The editor places the window, so this comes after show and before the window is raised.
    if (FormOknoEdycjaMapy)
        FormOknoEdycjaMapy->UstawPlywajaceOkna();
    raise();
    activateWindow();
}

// Returns false and leaves the map alone when the reply is empty or not valid JSON, when the
// editor is closed, or when the box is unusable.
bool TFormMapSearch::PrzyblizDoWyniku(const QString &Wynik)
{
    Json::Value v;
    if (Wynik.isEmpty() || !FormOknoEdycjaMapy || !Json::parse(Wynik.toUtf8(), v) || !Json::hasMembers(v))
        return false;
    const Json::Value *b = Json::findMember(v, "boundingbox");
    if (!b || !b->is_array() || b->get_array().size() != 4)
        return false;
    double l[4];
    for (int i = 0; i < 4; ++i) {
        const Json::Value &e = b->get_array().at(i);
        // Coordinates may come as JSON numbers or as text; one that is neither, or text that does
        // not parse, rejects the whole box.
        bool ok = e.is_number();
        if (e.is_string())
            l[i] = Json::toText(e).trimmed().toDouble(&ok);
        else if (ok)
            l[i] = Json::toReal(e);
        if (!ok)
            return false;
    }
    // The two middle values are swapped for the call: [52.1, 52.4, 20.8, 21.2] is passed as 52.1,
    // 20.8, 52.4, 21.2.
    FormOknoEdycjaMapy->PrzyblizDoBounds(l[0], l[2], l[1], l[3]);
    return true;
}

void TFormMapSearch::Button1Click()
{
    const QString tekst = Edit1->text().trimmed();
    if (Edit1->text().isEmpty())
        return;
    try {
        // The window may be closed, and so deleted, before the answer is there.
        QPointer<TFormMapSearch> ja(this);
        const QString wynik = TMapAPI().getGeoCodeFromKeyWord(tekst);
        if (ja)
            PrzyblizDoWyniku(wynik);
    } catch (const std::exception &) {
    }
}

void TFormMapSearch::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormMapSearch::closeEvent(QCloseEvent *e)
{
    // The base class goes first, then the focus returns to the editor.
    QWidget::closeEvent(e);
    if (FormOknoEdycjaMapy)
        FormOknoEdycjaMapy->activateWindow();
}

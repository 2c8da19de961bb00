/*
 * Builds one read-only help page per card and brings the page for a requested card number to the
 * front. The constructor walks a fixed table, makes a page for each row and records it in a map
 * from card number to page; PokazPomocNaTematKarty looks the number up there and switches the
 * stack. PokazSamouczek is the entry point: it shows the dock window of a pane that already exists
 * and otherwise turns to the main window. The global pointer links the two, since the constructor
 * sets it and the destructor clears it.
 */
#include "SerwerSamouczek.h"

#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"

#include <QDockWidget>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

// Set by the constructor only while it is null, so a second pane does not displace the first.
TFormSerwerSamouczek *FormSerwerSamouczek = nullptr;

namespace {

// One constant serves both the base-class constructor and the PokazPanel call, so the name the
// pane is made with and the name it is requested by cannot drift apart.
const char *const kNazwa = "FormSerwerSamouczek";

// One row makes one page. Karta must be unique: a repeated number would overwrite the earlier
// entry in m_karty, leaving that page in the stack but out of reach by number.
struct TTekstKarty {
    int Karta;
    const char *Nazwa;
    const char *Tekst;
    // Rows 1 and 2 share kTekstOgolne; this field lets the first add its own opening without a
    // second copy of the text.
    const char *Wstep = ""; // before the text
};

// The general card's text; the start card greets first.
const char kTekstOgolne[] =
    "\n"
    "W karcie \"Ogólne\" możesz edytować logo swojego \n"
    "systemu,główną nazwę systemu, język oraz domyślną \n"
    "geolokalizację.\n"
    "\n"
    "Logo - wiodący obraz systemu (np. logo Twojej korporacji)\n"
    "\n"
    "Nazwa - wiodąca nazwa systemu (np. nazwa Twojej korporacji)\n"
    "\n"
    "Język - główny język systemu\n"
    "\n"
    "Domyślna geolokalizacja - obszar na mapie, w którym w pierwszej \n"
    "kolejności będą wyszukiwane obiekty dodawane do systemu. ";

// In the order of creation: the last one is in front until a card is chosen.
const TTekstKarty kTeksty[] = {
    {1, "MemoStart", kTekstOgolne, "\nWitaj w Kestrova!\n"},
    {2, "MemoOgolne", kTekstOgolne},
    {3, "MemoUrzadzenia",
     "\n"
     "W karcie \"Urzadzenia\" skonfigurowane są wszystkie urządzenia \n"
     "dopuszczonego do pracy z Twoim systemem.\n"
     "\n"
     "W karcie tej możesz:\n"
     " - dodawać nowe urządzenia,\n"
     " - edytować istniejące już urządzenia,\n"
     " - usuwać urządzenia."},
    {4, "MemoUzytkownicy",
     "\n"
     "W karcie \"Użytkownicy\" prezentowane są skonfigurowane konta \n"
     "użytkowników systemu.\n"
     "\n"
     "Konto użytkownika jest zestawem danych za pomocą, których \n"
     "użytkownik będzie mógł logować się do systemu. Każdy użytkownik \n"
     "musi przynależeć do wybranej grupy.\n"
     "\n"
     "Użytkownik loguje się do systemu za pomocą następującego \n"
     "zestawu danych:\n"
     "- indywudalny login lub adres e-mail\n"
     "- indywidualne hasło\n"
     "\n"
     "W tej karcie możesz:\n"
     " - tworzyć nowe konta użytkowników,\n"
     " - edytować istniejące już konta użytkowników,\n"
     " - usuwać konta użytkowników."},
    {5, "MemoGrupy",
     "\n"
     "W karcie \"Grupy użytkowników\" prezentowane są skonfigurowane \n"
     "grupy użytkowników.\n"
     "\n"
     "Grupą użytkowników nazywa się zbiór o określonym poziomie \n"
     "dostępu, do którego mogą przynależeć wybrani użytkownicy.\n"
     "\n"
     "Poziom dostępu - liczba, którą określa się zestaw praw dla danej \n"
     "grupy.\n"
     "\n"
     "W tej karcie możesz:\n"
     " - tworzyć nowe grupy użytkowników,\n"
     " - edytować istniejące już grupy użytkowników,\n"
     " - usuwać grupy użytkowników"},
    {7, "MemoDostep",
     "\n"
     "W karcie \"Dostęp do systemu\" zapisane jest podsumowanie \n"
     "dotyczące ilości skonfigurowanych grup użytkowników oraz ilość \n"
     "skonfigurowanych kont użytkowników.\n"
     "\n"
     "Można stąd bezpośrednio przejśc do edycji grup lub kont."},
    {8, "MemoPliki",
     "\n"
     "W karcie \"Pliki\" zapisane jest podsumowanie dotyczące plików \n"
     "zapisanych w systemie Kestrova.\n"
     "\n"
     "Obecnie możesz zarządzać plikami:\n"
     " - graficznymi\n"
     "\n"
     "Z poziomu tej karty możesz bezpośrednio przejść do edycji \n"
     "poszczególnych plików."},
    {9, "MemoGrafiki",
     "\n"
     "W karcie \"Grafikii\" przedstawione są wszystkie skonfigurowane pliki \n"
     "graficzne występujące w Twoim systemie.\n"
     "\n"
     "Obecnie obsługiwanym formatem plików graficznych jest format \n"
     "SVG.\n"
     "\n"
     "SVG (ang. Scalable Vector Graphics) to uniwersalny format \n"
     "dwuwymiarowej grafiki wektorowej (statycznej i animowanej), \n"
     "nieobwarowany licencjami i patentami.\n"
     "\n"
     "W tej karcie możesz:\n"
     " - dodawać nowe pliki graficzne,\n"
     " - edytować istniejące już pliki graficzne,\n"
     " - usuwać wybrane pliki graficzne."},
    {10, "MemoKomunikacja",
     "\n"
     "W karcie \"Komunikacja\" możesz zmienić nastawy sieciowe swojego \n"
     "systemu.\n"
     "\n"
     "Możesz włączyć pobieranie nastaw sieciowych z serwera DHCP lub \n"
     "ustawić statyczny adres IP wraz z bramą domyślną oraz maską \n"
     "swojej podsieci.\n"
     "\n"
     "Po zmianie nastaw należy zatwierdzić zmianę kliknięciem w prawym \n"
     "dolnym rogu na niebieską dyskietkę."},
    {11, "MemoGIS",
     "\n"
     "W karcie \"GIS\" prezentowane jest podusmowanie Twojego \n"
     "systemu\n"
     "GIS (ang. Geographic Information System).\n"
     "\n"
     "W tej karcie możesz:\n"
     " - edytować aktualną mapę systemu GIS,\n"
     " - przejść do karty prezentującej współrzędne obiektu,\n"
     " - przejść do karty prezentującej dostępne warstwy systemu GIS."},
};

} // namespace

// The order matters: the pages fill m_karty, the Memo pointers are read from it, and only then are
// the event filters installed, because eventFilter dereferences MemoOgolne and MemoKomunikacja.
TFormSerwerSamouczek::TFormSerwerSamouczek()
    : TFormaDokowana(QString::fromLatin1(kNazwa), QStringLiteral("Pomocnik"), QStringLiteral("Pomoc"))
{
    Panel2 = new QStackedWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    for (const TTekstKarty &t : kTeksty) {
        auto *memo = new QPlainTextEdit(Panel2);
        memo->setObjectName(QString::fromLatin1(t.Nazwa));
        memo->setReadOnly(true);
        // Must follow setReadOnly, which sets interaction flags of its own. Selection by keyboard
        // makes Qt draw a caret even in read-only text, which is what MemoOgolneClick hides.
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        memo->setPlainText(QString::fromUtf8(t.Wstep) + QString::fromUtf8(t.Tekst));
        Panel2->addWidget(memo);
        // Repeated on each pass, so the page of the last row, card 11, is left in front when the
        // loop ends.
        Panel2->setCurrentWidget(memo);
        m_karty.insert(t.Karta, memo);
    }
    // value() gives a null pointer for a number without a row. Cards 2 and 10 must stay in
    // kTeksty, as their pointers are dereferenced below; there is no card 6.
    MemoStart = m_karty.value(1);
    MemoOgolne = m_karty.value(2);
    MemoUrzadzenia = m_karty.value(3);
    MemoUzytkownicy = m_karty.value(4);
    MemoGrupy = m_karty.value(5);
    MemoDostep = m_karty.value(7);
    MemoPliki = m_karty.value(8);
    MemoGrafiki = m_karty.value(9);
    MemoKomunikacja = m_karty.value(10);
    MemoGIS = m_karty.value(11);
    // A scroll area receives mouse events on its viewport, so a filter on the memo itself would
    // miss the clicks.
    MemoOgolne->viewport()->installEventFilter(this);
    MemoKomunikacja->viewport()->installEventFilter(this);
    UstawZawartosc(Panel2);

    if (!FormSerwerSamouczek)
        FormSerwerSamouczek = this;
}

TFormSerwerSamouczek::~TFormSerwerSamouczek()
{
    // Destroying a pane that is not the registered one leaves the pointer to the other pane
    // intact.
    if (FormSerwerSamouczek == this)
        FormSerwerSamouczek = nullptr;
}

// The lookup neither inserts nor fails on an unknown key: 8 brings MemoPliki forward, while 6
// gives null and the switch is skipped.
void TFormSerwerSamouczek::PokazPomocNaTematKarty(int Karta)
{
    if (QPlainTextEdit *memo = m_karty.value(Karta))
        Panel2->setCurrentWidget(memo);
}

// The flag is read again on each call, so a change made after the pane was built shows up here.
void TFormSerwerSamouczek::FormShow() { ButtonTest->setVisible(FunkcjeSerwisoweWidoczne); }

// A click in the text of card 2 or 10 hides its caret.
void TFormSerwerSamouczek::MemoOgolneClick(QPlainTextEdit *Memo) { Memo->setCursorWidth(0); }

bool TFormSerwerSamouczek::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == MemoOgolne->viewport())
            MemoOgolneClick(MemoOgolne);
        else if (watched == MemoKomunikacja->viewport())
            MemoOgolneClick(MemoKomunikacja);
    }
    // A click handled above is not consumed; the base class still decides whether the event goes
    // on to the text.
    return TFormaDokowana::eventFilter(watched, event);
}

void PokazSamouczek()
{
    // A pane that exists but has no dock window does not count as ready and falls through to
    // PokazPanel.
    if (FormSerwerSamouczek && FormSerwerSamouczek->OknoDokowania()) {
        FormSerwerSamouczek->OknoDokowania()->show();
        return;
    }
    if (!FormSerwerOknoGlowne)
        return;
    FormSerwerOknoGlowne->PokazPanel(QString::fromLatin1(kNazwa));
    // Tested again because the pane may have been created by the call above, its constructor
    // setting the pointer. Docked runs only on this path, not when an existing dock window is
    // merely shown.
    if (FormSerwerSamouczek)
        FormSerwerSamouczek->Docked();
}

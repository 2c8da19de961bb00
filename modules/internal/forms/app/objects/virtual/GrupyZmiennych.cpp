/*
 * Fills grouped list controls from two vectors, groups and rows, and reads the rows back out. A
 * row belongs to the group whose IdObject equals its GroupId; nothing else links the two. A caller
 * can snapshot a list with WierszeListy, alter the vectors, refill with PrzebudujListe and then
 * number the result. The index class at the end answers look-ups by ID against the shared variable
 * table in DB.
 */
#include "GrupyZmiennych.h"

#include "ListViewEx.h"
#include "SerwerFunkcje.h"

#include <QSet>

TGrupaZmiennych GrupaObiektu(const TTObject &Obiekt, const TDev &Urzadzenie)
{
    const QString kreska = QStringLiteral(" - ");
    return {Obiekt.IdObject,
            Urzadzenie.NazwaWyswietlana + kreska + Urzadzenie.Opis + kreska + Urzadzenie.Typ + kreska
                + Urzadzenie.AdresMAC,
            QString::number(Obiekt.NrObiektu) + QStringLiteral(". ") + Obiekt.Nazwa};
}

void PrzebudujListe(TListViewEx *Lista, const QVector<TGrupaZmiennych> &Grupy,
                    const QVector<TListViewExRow> &Wiersze)
{
    QSet<int> zajete;
    for (const TListViewExRow &w : Wiersze)
        zajete.insert(w.GroupId);
    Lista->BeginUpdate();
    Lista->Clear();
    for (const TGrupaZmiennych &g : Grupy)
        if (zajete.contains(g.IdObject))
            Lista->AddGroup(g.IdObject, g.Naglowek, g.Podtytul, true);
    for (const TListViewExRow &w : Wiersze)
        Lista->AddRow(w.Texts, w.Id, w.ImageIndex, w.GroupId, w.Data);
    Lista->EndUpdate();
}

QVector<TListViewExRow> WierszeListy(const TListViewEx *Lista)
{
    QVector<TListViewExRow> w;
    w.reserve(Lista->RowCount());
    for (int r = 0; r < Lista->RowCount(); ++r)
        w.append(Lista->Row(r));
    return w;
}

void PonumerujGrupami(TListViewEx *Lista, const QVector<TGrupaZmiennych> &Grupy)
{
    if (Grupy.isEmpty() || Lista->RowCount() == 0)
        return;
    // Row positions are collected per group before any text is written. With groups 7 and 9 and
    // rows whose GroupId is 9, 7, 9, row 1 gets number 1 and rows 0 and 2 get 2 and 3.
    QHash<int, QVector<int>> wierszeGrup;
    for (int r = 0; r < Lista->RowCount(); ++r)
        wierszeGrup[Lista->Row(r).GroupId].append(r);
    int numer = 0;
    // Rows keep their places while they are numbered.
    const bool odRazu = Lista->SortImmediately();
    Lista->SetSortImmediately(false);
    Lista->BeginUpdate();
    for (const TGrupaZmiennych &g : Grupy)
        for (int r : wierszeGrup.value(g.IdObject))
            Lista->SetText(r, 0, QString::number(++numer));
    Lista->EndUpdate();
    Lista->SetSortImmediately(odRazu);
}

bool MaGrupe(const QVector<TGrupaZmiennych> &Grupy, qint32 IdObject)
{
    for (const TGrupaZmiennych &g : Grupy)
        if (g.IdObject == IdObject)
            return true;
    return false;
}

TIndeksZmiennych::TIndeksZmiennych(qsizetype IloscZapytan)
{
    if (!DB || IloscZapytan <= 8)
        return;
    const QVector<TVariable> &t = DB->SerwerTablicaZmiennych;
    m_pozycje.reserve(t.size());
    // Runs backwards because insert replaces an earlier value: for an ID at positions 2 and 6, 6
    // is stored first and 2 overwrites it.
    for (int i = int(t.size()) - 1; i >= 0; --i)
        m_pozycje.insert(t.at(i).ID, i);
    m_zbudowany = true;
}

int TIndeksZmiennych::operator()(qint32 ID) const
{
    if (!m_zbudowany)
        return TServerFunctions::getIndexInArrayOfIdRecord(ID);
    return m_pozycje.value(ID, -1);
}

const TVariable *TIndeksZmiennych::Zmienna(qint32 ID) const
{
    const int i = (*this)(ID);
    // The range is checked again because the table may have shrunk since the index was built. The
    // pointer leads into the table, so it must not outlive a change to it.
    return i < 0 || !DB || i >= DB->SerwerTablicaZmiennych.size() ? nullptr : &DB->SerwerTablicaZmiennych.at(i);
}

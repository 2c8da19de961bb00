#include "GrupyZmiennych.h"

#include "ListViewEx.h"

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

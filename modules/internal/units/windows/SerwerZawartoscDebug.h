#pragma once
// The debug window: shows the program's log entries while it is showing.

#include "Log.h"
#include "SerwerFunkcje.h"

#include <QAbstractTableModel>
#include <QVector>
#include <QWidget>

class QFrame;
class QToolButton;
class QTableView;

// The rows of the log list: "Czas" and "Treść". Rows are only appended or cleared.
class TDebugLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        QString Czas;
        QString Tresc;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Appends the rows of one entry in one insertion.
    void appendRows(const QVector<Row> &rows);
    void clear();

private:
    QVector<Row> Rows;
};

class TFormSerwerZawartoscDebug : public QWidget {
    Q_OBJECT
public:
    // Longest text of one row.
    static constexpr int DlugoscWiersza = 122;

    explicit TFormSerwerZawartoscDebug(QWidget *parent = nullptr);
    ~TFormSerwerZawartoscDebug() override;

    // The rows one entry becomes, with `Czas` in the first.
    static QVector<TDebugLogModel::Row> WierszeWpisu(const QString &Czas, const QString &Rodzaj,
                                                      const QString &Tresc);

    QFrame *Panel1 = nullptr;
    QTableView *ListView5 = nullptr;
    QToolButton *RzToolButton4 = nullptr;
    QToolButton *RzToolButton9 = nullptr;

    TServerFunctions Funkcje;

public slots:
    void RzToolButton4Click();
    void RzToolButton9Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void DodajWpis(const TLogEntry &Wpis);

    TDebugLogModel *Model = nullptr;
    int LogSink = 0;
    bool PrzewijaniePlanowane = false;
};

extern TFormSerwerZawartoscDebug *FormSerwerZawartoscDebug;

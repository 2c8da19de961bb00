/*
 * Shows an SVG that is parsed late: the setters store the source, mark it stale and ask for a
 * repaint, and renderer() does the loading when something first needs it. Painting, hit tests and
 * box queries go through renderer(), so they agree on the same text. The cached members are
 * mutable because const queries may trigger that load.
 */
#include "RysunekSVG.h"

#include "SkalowanieSynoptyki.h"

#include <QPainter>

TRysunekSVG::TRysunekSVG(QWidget *parent) : QWidget(parent)
{
    m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
}

void TRysunekSVG::UstawSVG(const QStringList &Linie)
{
    m_linie = Linie;
    m_zLinii = true;
    m_nieaktualny = true;
    update();
}

void TRysunekSVG::UstawSVGTekst(const QByteArray &Dane)
{
    m_linie.clear();
    m_dane = Dane;
    m_zLinii = false;
    m_nieaktualny = true;
    update();
}

void TRysunekSVG::Wyczysc()
{
    UstawSVGTekst(QByteArray());
}

QByteArray TRysunekSVG::TekstSVG() const
{
    // Text set as bytes is already in m_dane; a line list becomes text only inside renderer().
    if (m_zLinii && m_nieaktualny)
        renderer();
    return m_dane;
}

bool TRysunekSVG::CzyPusty() const
{
    return m_zLinii ? m_linie.isEmpty() : m_dane.isEmpty();
}

QSvgRenderer &TRysunekSVG::renderer() const
{
    if (m_nieaktualny) {
        m_nieaktualny = false;
        // Boxes measured on the previous text no longer hold, so ElementW has to measure again.
        m_obszaryNieaktualne = true;
        if (m_zLinii)
            m_dane = SynoptykaTekstDoRysowania(m_linie);
        // Loading a blank drawing replaces the former one.
        if (m_dane.isEmpty())
            m_renderer.load(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
        else
            m_renderer.load(m_dane);
        // The aspect mode is kept with the loaded document, so it has to be set again after a
        // load.
        m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    }
    return m_renderer;
}

std::optional<QRectF> TRysunekSVG::ObszarElementu(const QString &ID)
{
    QSvgRenderer &r = renderer();
    if (!r.isValid() || ID.isEmpty() || !r.elementExists(ID))
        return std::nullopt;
    return r.boundsOnElement(ID);
}

std::optional<QRectF> TRysunekSVG::ZmierzElement(const QString &Linia, const QString &ID)
{
    // The line is wrapped in a document and renderer of its own, so the drawing on show is left
    // alone.
    const QByteArray doc = SynoptykaTekstDoRysowania(
        {QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">"), Linia, QStringLiteral("</svg>")});
    QSvgRenderer r(doc);
    if (!r.isValid() || ID.isEmpty() || !r.elementExists(ID))
        return std::nullopt;
    return r.boundsOnElement(ID);
}

void TRysunekSVG::paintEvent(QPaintEvent *)
{
    QSvgRenderer &r = renderer();
    if (!r.isValid() || CzyPusty())
        return;
    QPainter p(this);
    r.render(&p, ProstokatRysunku());
}

QRectF TRysunekSVG::ProstokatRysunku() const
{
    const QRectF vb = renderer().viewBoxF();
    TSkalowanieSynoptyki s;
    // Without a usable scale, for example with no size, the whole control is used.
    if (!s.ObliczSkalowanie(width(), height(), vb.width(), vb.height()))
        return QRectF(rect());
    return s.ProstokatWarstwy(width(), height(), vb.width(), vb.height());
}

QString TRysunekSVG::ElementW(const QPointF &Punkt, const QString &Przedrostek) const
{
    QSvgRenderer &r = renderer();
    if (!r.isValid())
        return {};
    // The cached boxes fit one text and one prefix; a change of either rebuilds them.
    if (m_obszaryNieaktualne || m_przedrostekObszarow != Przedrostek) {
        m_obszaryNieaktualne = false;
        m_przedrostekObszarow = Przedrostek;
        m_obszary.clear();
        for (const QString &linia : m_linie) {
            const QString id = IdElementuLinii(linia);
            if (!id.isEmpty() && id.startsWith(Przedrostek) && r.elementExists(id))
                m_obszary.append({id, r.boundsOnElement(id)});
        }
    }
    // Later lines are drawn over earlier ones.
    for (auto it = m_obszary.crbegin(); it != m_obszary.crend(); ++it)
        if (it->second.contains(Punkt))
            return it->first;
    return {};
}

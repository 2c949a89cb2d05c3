/*
 * Watches one line edit as an event filter and rewrites its amount as focus comes and goes.
 * Gaining focus runs `aoEntrar`; losing it runs `aoSair`, which builds on `aoEntrar`. Key presses
 * are vetted only when `filtrarTeclas` was set.
 */
#include "comparisons/caixameta.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/dinheiro.h"
#include "foundation/camposregistro.h"

namespace finvora {

CaixaMeta::CaixaMeta(QLineEdit *caixa, bool filtrarTeclas) : QObject(caixa), m_caixa(caixa), m_filtrar(filtrarTeclas)
{
    // The box is also this object's parent, so the filter goes when the box does.
    caixa->installEventFilter(this);
}

QString CaixaMeta::aoEntrar(const QString &texto)
{
    const auto d = Dinheiro::deTexto(texto);
    return d ? d->formatar() : texto;
}

QString CaixaMeta::aoSair(const QString &texto)
{
    QString t = aoEntrar(texto);
    // Tests the result of `aoEntrar`, so a leading separator counts as emptied only if that pass
    // left it there.
    if (t.isEmpty() || t.startsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char(',')))
        t = QStringLiteral("R$ 00,00");
    const auto d = Dinheiro::deTexto(t);
    return d ? d->formatarMoedaComSinal() : t;
}

bool CaixaMeta::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo != m_caixa)
        return false;
    switch (evento->type()) {
    case QEvent::FocusIn:
        m_caixa->setText(aoEntrar(m_caixa->text()));
        return false;
    case QEvent::FocusOut:
        m_caixa->setText(aoSair(m_caixa->text()));
        return false;
    case QEvent::KeyPress: {
        if (!m_filtrar)
            return false;
        const auto *k = static_cast<QKeyEvent *>(evento);
        const QString txt = k->text();
        if (k->key() == Qt::Key_Backspace || txt.isEmpty() || !txt[0].isPrint())
            return false;  // editing and navigation keys
        // Alt+x is no "x" in a money box; Ctrl goes on to the box's own commands.
        if (const std::optional<bool> r = filtroTeclaModificada(k))
            return *r;
        // Typing replaces a selection, so the character is tested where the selection starts.
        // Returning true below swallows the key.
        const int pos = m_caixa->hasSelectedText() ? m_caixa->selectionStart() : m_caixa->cursorPosition();
        return !CamposRegistro::aceitaNoDinheiro(m_caixa->text(), pos, txt[0]);
    }
    default:
        return false;
    }
}

} // namespace finvora

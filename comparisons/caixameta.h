#pragma once
#include <QObject>

class QLineEdit;

namespace finvora {

/// The money box of the goal window (and of the service-order dialogs): entering shows the
/// amount as "#,##0.00", leaving shows it as "R$ #,##0.00" ("R$ 0,00" when emptied); text that is
/// not an amount stays as it is. Text set by code is left alone. With `filtrarTeclas` typing
/// follows the record dialogs' money rule (digits, one comma, two decimals).
class CaixaMeta final : public QObject
{
    Q_OBJECT
public:
    CaixaMeta(QLineEdit *caixa, bool filtrarTeclas);

    /// The text shown while editing ("R$ 1.234,50" -> "1.234,50").
    static QString aoEntrar(const QString &texto);
    /// The text shown after leaving ("" -> "R$ 0,00", "1234,5" -> "R$ 1.234,50", "abc" -> "abc").
    static QString aoSair(const QString &texto);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    QLineEdit *m_caixa;
    bool m_filtrar;
};

} // namespace finvora

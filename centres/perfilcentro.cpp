/*
 * Composes the Portuguese wording that differs between cost and profit centres, so that the
 * windows can share one code path. criar derives the texts from the side, and perfilCentro hands
 * out one constant object per side. linhaTotais joins such wording with the sums of a
 * TotaisEstatus.
 */
#include "centres/perfilcentro.h"

#include "core/totaisestatus.h"

namespace finvora {

namespace {

PerfilCentro criar(Lado lado)
{
    const bool custo = lado == Lado::Pagar;
    const QString tipo = custo ? QStringLiteral("custo") : QStringLiteral("lucro");
    const QString centro = QStringLiteral("centro de ") + tipo;
    // Starts with a space because it follows either a comma or the centre's name directly, as in
    // "Não há nenhum centro de custo, cadastrado no banco de dados!".
    const QString semCentro = QStringLiteral(" cadastrado no banco de dados! para cadastrar um ") + centro
        + QStringLiteral(" clique no menu principal e depois em ") + centro + QLatin1Char('.');
    // The values are matched to the fields by position. Most are QString, so two swapped lines
    // would still compile and show the wrong text; keep the order of the struct.
    return PerfilCentro{
        perfil(lado),
        custo ? "frmcentrocusto" : "frmcentrolucro",
        custo ? "lstcentrocusto" : "lstcentrolucro",
        centro,
        QStringLiteral("Nome do ") + centro + QLatin1Char(':'),
        QStringLiteral("Centro de ") + tipo + QStringLiteral("s cadastrados:"),
        QStringLiteral("Nome do ") + centro,
        QStringLiteral("Já existe um ") + centro + QStringLiteral(" com o nome cadastrado, por favor ")
            + (custo ? QStringLiteral("selecione") : QStringLiteral("digite")) + QStringLiteral(" outro nome!"),
        QStringLiteral("Já existe um ") + centro + QStringLiteral(" com o nome cadastrado, por favor digite outro nome!"),
        custo,
        QStringLiteral("Não há nenhum ") + centro + QLatin1Char(',') + semCentro,
        QStringLiteral("Não há nenhum ") + centro + (custo ? QString() : QStringLiteral(",")) + semCentro,
        custo ? QStringLiteral("Pagas") : QStringLiteral("Concluídas"),
        custo ? QStringLiteral("Total de despesas: R$ ") : QStringLiteral("Total de receitas: R$ "),
        custo ? QStringLiteral(" - Total pago: R$ ") : QStringLiteral(" - Total recebido: R$ "),
        custo ? QStringLiteral("Total de despesas: R$ ") : QStringLiteral("Total de receita: R$ "),
        QStringLiteral("Resumo de ") + centro,
        custo ? QStringLiteral("CENTRO DE CUSTO") : QStringLiteral("CENTRO DE LUCRO"),
        QStringLiteral("Estatística de plano de contas (") + perfil(lado).contas.toString() + QLatin1Char(')'),
    };
}

} // namespace

const PerfilCentro &perfilCentro(Lado lado)
{
    // Both profiles are built on the first call and live until the program ends, so JanelaCentro
    // can keep a reference to one.
    static const PerfilCentro custo = criar(Lado::Pagar);
    static const PerfilCentro lucro = criar(Lado::Receber);
    return lado == Lado::Pagar ? custo : lucro;
}

// The first amount is pending plus concluded, not t.total: with 100 pending and 50 concluded the
// line gives 150, then 50, then 100.
QString linhaTotais(const QString &primeiro, const QString &concluido, const TotaisEstatus &t)
{
    return primeiro + (t.pendente + t.concluido).formatar() + concluido + t.concluido.formatar()
        + QStringLiteral(" - Total pendente: R$ ") + t.pendente.formatar();
}

} // namespace finvora

/*
 * Builds the per-party statistics: one list row for each client or supplier, and a totals line for
 * all of them. The side picks the texts and party table here and the entries' table and column
 * from `perfil`. Names are read first, their figures are then added up under a progress bar, and
 * only after both have succeeded is the window shown and filled. A failure or an empty party table
 * therefore ends in a message, with no window opened.
 */
#include "statistics/estforncli.h"

#include <QLabel>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/totaispornome.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "statistics/frmestforncli.h"

namespace finvora {

namespace {

struct PerfilParte
{
    const char *tabela;      // the parties' table (a constant: safe in SQL text)
    QString semParte;        // no party in the table
    QString tituloMensagem;  // its title
    QString legenda;         // caption of the statistics window
    QString total;           // first piece of the totals line
    QString concluido;       // second piece
};

const PerfilParte &perfilParte(Lado lado)
{
    static const PerfilParte clientes{
        "cliente",
        QStringLiteral("Não há nenhum cliente cadastrado no banco de dados! para cadastrar um cliente clique no menu "
                       "principal e depois em cadastro de cliente."),
        QStringLiteral("Cliente"), QStringLiteral("Estatística de cliente"), QStringLiteral("Total de receitas: R$ "),
        QStringLiteral(" - Total recebido: R$ ")};
    static const PerfilParte fornecedores{
        "fornecedor",
        QStringLiteral("Não há nenhum fornecedor cadastrado no banco de dados! para cadastrar um fornecedor clique no "
                       "menu principal e depois em cadastro de fornecedor."),
        QStringLiteral("Fornecedor"), QStringLiteral("Estatística de fornecedor"), QStringLiteral("Total de despesas: R$ "),
        QStringLiteral(" - Total pago: R$ ")};
    // Only `Lado::Receber` selects the clients; any other value gets the suppliers.
    return lado == Lado::Receber ? clientes : fornecedores;
}

} // namespace

void estforncli(Contexto &ctx, Lado lado)
{
    const PerfilParte &pp = perfilParte(lado);
    const PerfilLado &pl = perfil(lado);
    QStringList nomes;
    TotaisPorNome totais;
    // Optional so that the bar appears only once there are names to work on, and so that it can be
    // taken down early when an error has to be shown.
    std::optional<Progresso> progresso;
    try {
        ConectarBD(ctx);
        if (!ctx.estado->conexao || !ctx.estado->conexao->aberta())
            return;  // ConectarBD has told why
        Recordset rs;
        // The `rowid` order fixes both the list order and the running number in the first column.
        rs.Open(QStringLiteral("SELECT nome FROM ") + QString::fromLatin1(pp.tabela) + QStringLiteral(" ORDER BY rowid"),
                ctx.estado->conexao);
        for (; !rs.eof(); rs.MoveNext())
            nomes << rs.textoNa(0);
        if (nomes.isEmpty()) {
            ctx.interacao.mensagem(pp.semParte, pp.tituloMensagem, Botoes::Ok, Icone::Exclamacao);
            return;
        }
        progresso.emplace(ctx);
        const int n = int(nomes.size());
        progresso->definirMaximo(n);
        // The bar goes through the parties while their figures are added up.
        totais = totaisPorNome(ctx.estado->conexao, pl.tabela, pl.colunaParte, nomes, RegraEstatus::Exata,
                               [&](qint64 feitas, qint64 total) {
                                   // Scales rows done to parties: with 8 parties and 50 of 200
                                   // rows done, the bar stands at 8 * 50 / 200 = 2. The product is
                                   // computed in 64 bits because `feitas` is a qint64. With no
                                   // rows at all the bar goes straight to full instead of dividing
                                   // by zero.
                                   progresso->definir(total > 0 ? int(n * feitas / total) : n);
                               });
    } catch (const ErroBD &e) {
        // Takes the progress window down before the error message opens, so the two are not on
        // screen together.
        progresso.reset();
        ctx.interacao.erro(e.descricao());
        return;
    }

    frmestforncli *janela = ctx.mostrar<frmestforncli>();
    ListaView *lista = janela->iniciarLista(lado == Lado::Receber ? janela->lstcliente : janela->lstfornecedor);
    janela->setWindowTitle(pp.legenda);
    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(nomes.size()));
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        // Names and figures are matched by position alone, so `porNome` must hold one entry per
        // name in the order of `nomes`. Sorting or filtering either one in between would give
        // parties the wrong figures.
        const TotaisEstatus &t = totais.porNome[size_t(i)];
        linhas.push_back(LinhaLista{{QString::number(i + 1), nomes[i], TotaisEstatus::figura(t.qtdPendente, t.pendente),
                                     TotaisEstatus::figura(t.qtdConcluido, t.concluido),
                                     TotaisEstatus::figura(t.quantidade, t.total)},
                                    {},
                                    {}});
    }
    lista->preencher(std::move(linhas));
    const TotaisEstatus &g = totais.geral;
    // The first amount is the sum of pending and concluded, not `g.total`, so the three amounts on
    // the line agree: 300,00 pending and 700,00 concluded give 1.000,00.
    janela->lblgeral->setText(pp.total + (g.pendente + g.concluido).formatar() + pp.concluido + g.concluido.formatar()
                              + QStringLiteral(" - Total pendente: R$ ") + g.pendente.formatar());
}

void registrarEstForncli(Contexto &ctx)
{
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Estatisticas, QStringLiteral("estcliente"), [c] { estcliente(*c); });
    ctx.servicos.registrar(Subsistema::Estatisticas, QStringLiteral("estfornecedor"), [c] { estfornecedor(*c); });
}

} // namespace finvora

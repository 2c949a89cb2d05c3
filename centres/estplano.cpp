/*
 * Builds the statistics of all centres of one side: it reads the centre names, adds up the entries
 * under each name and shows one row per centre with a totals line. Everything is read before the
 * statistics window is opened, so a failed read or an empty centre list ends in a message alone.
 */
#include "centres/estplano.h"

#include <QLabel>

#include "centres/gravacaocentro.h"
#include "centres/perfilcentro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/totaispornome.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "statistics/frmestforncli.h"

namespace finvora {

void estplano(Contexto &ctx, Lado lado)
{
    const PerfilCentro &pc = perfilCentro(lado);
    QStringList nomes;
    TotaisPorNome totais;
    std::optional<Progresso> progresso;
    {
        try {
            ConectarBD(ctx);
            nomes = gravacaocentro::centros(ctx.estado->conexao, lado, false);
            if (nomes.isEmpty()) {
                ctx.interacao.mensagem(pc.semCentroEstatistica, QStringLiteral("Plano de conta"), Botoes::Ok,
                                       Icone::Exclamacao);
                return;
            }
            // Created only once there are names to go through; being optional, it can also be
            // ended early.
            progresso.emplace(ctx);
            const int n = int(nomes.size());
            progresso->definirMaximo(n);
            // The bar goes through the centres while their figures are added up.
            totais = totaisPorNome(ctx.estado->conexao, pc.lado.tabela, QLatin1StringView("descricao"), nomes,
                                   RegraEstatus::Exata, [&](qint64 feitas, qint64 total) {
                                       // Turns entries done into centres done: with 4 centres and
                                       // 50 of 200 entries read, the bar stands at 1. A total of 0
                                       // would divide by zero, so the bar goes straight to full.
                                       progresso->definir(total > 0 ? int(n * feitas / total) : n);
                                   });
        } catch (const ErroBD &e) {
            // The progress display ends before the error message comes up.
            progresso.reset();
            ctx.interacao.erro(e.descricao());
            return;
        }
    }

    frmestforncli *janela = ctx.mostrar<frmestforncli>();
    janela->setWindowTitle(pc.tituloEstatistica);
    ListaView *lista = janela->iniciarLista(janela->lstplanos);
    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(nomes.size()));
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        // Totals are matched to names by position, so nomes must keep its order after
        // totaisPorNome has run.
        const TotaisEstatus &t = totais.porNome[size_t(i)];
        linhas.push_back(LinhaLista{{QString::number(i + 1), nomes[i], TotaisEstatus::figura(t.qtdPendente, t.pendente),
                                     TotaisEstatus::figura(t.qtdConcluido, t.concluido),
                                     TotaisEstatus::figura(t.quantidade, t.total)},
                                    {},
                                    {}});
    }
    lista->preencher(std::move(linhas));
    janela->lblgeral->setText(linhaTotais(pc.totalEstatistica, pc.totalConcluido, totais.geral));
}

} // namespace finvora

/*
 * Fills the accounts list and merges requests that arrive while a load is yielding. The entry
 * point registers the list in a shared table and repeats the load pass while the mark there is
 * set. A pass either takes the accounts as stored or, behind a progress window, computes their
 * balances, then hands all rows over at once. Since events can run in between and close the
 * window, the list is held through a guarded pointer and tested again before it is touched.
 */
#include "mainwindow/caixasbancos.h"

#include <QHash>
#include <QPointer>
#include <vector>

#include "core/dinheiro.h"
#include "foundation/bancodanificado.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/janelaprincipal.h"
#include "foundation/opcoes.h"
#include "foundation/saldos.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

QString reais(const QString &texto)
{
    return u"R$ "_s + texto;
}

// Loads under way, by list: true when another was asked for meanwhile.
QHash<const ListaView *, bool> &cargasEmCurso()
{
    static QHash<const ListaView *, bool> cargas;
    return cargas;
}

int carregarUmaVez(Contexto &ctx, const QPointer<ListaView> &lista)
{
    const bool comSaldo = opcoes::AtualizarSaldo.ler(ctx.config) != u"0"_s;
    ConectarBD(ctx);
    const std::shared_ptr<Conexao> conexao = ctx.estado->conexao;

    if (!comSaldo) {
        std::vector<SaldoConta> contas;
        try {
            contas = lerContas(conexao);
        } catch (const ErroBD &e) {
            // The list stays empty; the loader reports nothing but a damaged file.
            avisarSeDanificado(ctx, e);
        }
        if (!lista)
            return 0;
        std::vector<LinhaLista> linhas;
        linhas.reserve(contas.size());
        for (const SaldoConta &c : contas)
            linhas.push_back(linhaConta(c, false));
        // After a failed read there are no rows to hand over, which leaves the list empty.
        lista->preencher(std::move(linhas));
        return lista->numLinhas();
    }

    if (lista)
        lista->limpar();
    int total = 0;
    try {
        // Counted first to size the progress bar; with no connection or no accounts the progress
        // window is not opened.
        if (conexao)
            total = conexao->escalar(u"SELECT COUNT(*) FROM banco"_s).toInt();
    } catch (const ErroBD &) {
        total = 0;
    }
    if (total <= 0 || !lista)
        return 0;

    Progresso progresso(ctx, tituloProgressoCaixas(), textoProgressoCaixas());
    progresso.definirMaximo(total);  // yields once so the window paints
    std::vector<SaldoConta> contas;
    try {
        contas = calcularSaldos(conexao, RegraSaldo::atual());
    } catch (const ErroBD &e) {
        // A sum that cannot be read leaves the list empty, as a table that cannot be read.
        avisarSeDanificado(ctx, e);
    }
    std::vector<LinhaLista> linhas;
    linhas.reserve(contas.size());
    for (const SaldoConta &c : contas) {
        linhas.push_back(linhaConta(c, true));
        progresso.definir(int(linhas.size()));
    }
    if (!lista)
        return 0;
    lista->preencher(std::move(linhas));
    Progresso::ceder();
    progresso.concluir();
    return lista ? lista->numLinhas() : 0;
}

} // namespace

QString tituloProgressoCaixas()
{
    return u"Carregando caixas e banco ...\r\nAtualizando saldo bancario ..."_s;
}

QString textoProgressoCaixas()
{
    return u"Aguarde enquanto o software carrega os bancos e caixas cadastros e atualiza o saldo disponível em "
           u"cada banco, este processo pode demorar dependendo do tamanho do banco de dados."_s;
}

LinhaLista linhaConta(const SaldoConta &c, bool comSaldo)
{
    // An opening balance that is not an amount, say "abc", shows as "R$ abc" in the last column,
    // and in the second too when comSaldo is false.
    const QString inicial = c.inicialLegivel ? c.inicial.formatar() : c.saldo;
    LinhaLista l;
    l.textos = {c.banco, reais(comSaldo ? c.atual.formatar() : inicial), c.informacoes, reais(inicial)};
    return l;
}

int CarregarCaixasBancos(Contexto &ctx, ListaView &alvo)
{
    const QPointer<ListaView> lista(&alvo);
    auto &cargas = cargasEmCurso();
    if (cargas.contains(&alvo)) {
        // A nested call only leaves the mark and returns the rows now shown; three requests during
        // one pass therefore cost one more pass, not three.
        cargas[&alvo] = true;
        return alvo.numLinhas();
    }
    // Serves only as a key and is not dereferenced, so the entry can be removed even after the
    // list is destroyed.
    const ListaView *chave = &alvo;
    cargas.insert(chave, false);
    // Whatever way the load ends, the list is no longer loading.
    struct Fim
    {
        decltype(cargas) &c;
        const ListaView *k;
        ~Fim() { c.remove(k); }
    } fim{cargas, chave};
    int linhas = 0;
    do {
        // Cleared before the pass, not after it, so a request made during the pass survives until
        // the loop's test.
        cargas[chave] = false;
        linhas = carregarUmaVez(ctx, lista);
    } while (lista && cargas.value(chave));
    return linhas;
}

void CarregarCaixasBancos(Contexto &ctx)
{
    ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarCaixasBancos(); });
}

void frmprincipal::CarregarCaixasBancos()
{
    // The qualifier is needed: the member's own name would otherwise hide the free function.
    finvora::CarregarCaixasBancos(m_ctx, *lstcaixabanco);
}

} // namespace finvora

/*
 * Serves the entry commands of both sides: it finds the selected code in the main window, reads
 * that entry from the database and registers commands bound to a side. A command normally takes
 * the code first and passes it on to the read; an empty optional from either step means it should
 * stop.
 */
#include "entries/apoiocomandos.h"

#include "entries/tabelalancamento.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "platform/bd.h"

namespace finvora::apoiocomandos {

using namespace Qt::StringLiterals;

std::optional<QString> codigoSelecionado(Contexto &ctx, Lado lado)
{
    JanelaPrincipal *p = ctx.servicos.principal;
    if (!p)
        return std::nullopt;
    const ListaPrincipal lista = lado == Lado::Pagar ? ListaPrincipal::Pagar : ListaPrincipal::Receber;
    if (p->linhas(lista) == 0)
        return std::nullopt;
    const int linha = p->linhaSelecionada(lista);
    if (linha < 0)
        return std::nullopt;
    return p->textoLinha(lista, linha, 0);
}

std::optional<Lancamento> lerLancamento(Contexto &ctx, Lado lado, const QString &codigo,
                                        const std::function<void(const QString &)> &avisar)
{
    // Read on a connection opened now, before any field changes: removing an entry closes the
    // shared one, and one entry's values must never show under another entry's key.
    std::optional<Lancamento> l;
    ConectarBD(ctx);
    try {
        // The outcome of connecting is judged from the shared state. Throwing here sends a missing
        // connection through the same catch, and so the same message, as a failed read.
        if (!ctx.estado->conexao || !ctx.estado->conexao->aberta())
            throw ErroBD(u"a conexão com o banco de dados não está aberta."_s);
        // A code that yields no key leaves `l` empty and is reported below as an entry not found.
        if (const auto chave = TabelaLancamento::chave(codigo))
            l = TabelaLancamento::ler(ctx.estado->conexao, lado, *chave);
    } catch (const ErroBD &e) {
        avisar(u"Ocorreu o seguinte erro ao tentar ler os dados: "_s + e.descricao());
        return std::nullopt;
    }
    if (!l)
        avisar(u"O item selecionado não foi encontrado no banco de dados, ele pode ter sido removido."_s);
    return l;
}

void registrar(Contexto &ctx, std::initializer_list<ComandoLado> comandos)
{
    Contexto *c = &ctx;
    for (const ComandoLado &k : comandos) {
        // The function and side are copied because `k` refers to an element of the initializer
        // list, which does not outlive the call. The context is held by pointer, so it must
        // outlive the registered commands.
        const auto comando = k.comando;
        const Lado lado = k.lado;
        ctx.servicos.registrar(Subsistema::Lancamentos, QString::fromUtf16(k.nome),
                               [c, comando, lado] { comando(*c, lado); });
    }
}

} // namespace finvora::apoiocomandos

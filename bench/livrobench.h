#pragma once
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "apoiobench.h"
#include "foundation/contexto.h"
#include "gerador.h"

namespace finvora {
class Conexao;
}

namespace finvora::apoiobench {

/// A generated book in a folder of its own, with its settings, dialogs that answer nothing, the
/// clock on 17/12/2026, a window registry and a context on that folder.
struct LivroBench
{
    /// What a benchmark adds once the book is written: rows of its own, registered commands, a
    /// window left open... `resumo` says what the generator wrote.
    using Preparo = std::function<void(LivroBench &livro, const gerador::Resumo &resumo)>;

    explicit LivroBench(const gerador::Opcoes &opcoes, const Preparo &preparar = {});
    /// Unloads the windows still open on the book before the book goes.
    ~LivroBench() { janelas.descarregarTodas(); }
    /// Points the program's folder at this book.
    void usar();
    /// A new connection of its own on the book's database.
    std::shared_ptr<Conexao> abrirBanco() const;
    /// Opens the shared connection and reads the payables, receivables and bank movements once,
    /// as a running program has them: its start filled the lists, the user saw each tab. Every
    /// window then works as in the program, on the pages those reads left in the shared
    /// connection's page cache (few of the entry tables', which are read in parts).
    void abrirComoOPrograma();
    bool aberto = false;  // abrirComoOPrograma has run

    QTemporaryDir pasta;
    ConfiguracoesQSettings config;
    InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio;
    Janelas janelas;
    Contexto ctx;
};

/// The book of `lancamentos` payables (and as many receivables) that benchmark group `nome`
/// shares, written (and prepared) on first use, kept for the whole run (see liberarGuardados),
/// made the program's folder and opened as the running program has it (abrirComoOPrograma).
LivroBench &livroGuardado(const std::string &nome, const gerador::Opcoes &opcoes,
                          const LivroBench::Preparo &preparar = {});
/// The same, for the plain options with `lancamentos` entries per side.
LivroBench &livroGuardado(const std::string &nome, int lancamentos, const LivroBench::Preparo &preparar = {});

/// Makes the shared application object; false, with the benchmark skipped, when windows cannot
/// live under it.
bool aplicacaoComJanelas(benchmark::State &estado);

/// Deletes the objects whose deletion waits on the event loop.
void apagarAdiados();
/// Runs the waiting events, with the deferred deletions before and after.
void processarEventos();
/// Unloads every window of the book and runs the waiting events.
void descarregar(LivroBench &livro);

/// Adds to the generated book the accounts up to `contas`, spreads the entries over all of them
/// and brings the bank movements up to n/5.
void espalharContas(Conexao &c, int contas, int n, const gerador::Resumo &resumo);

} // namespace finvora::apoiobench

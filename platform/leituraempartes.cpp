#include "platform/leituraempartes.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

namespace finvora {

namespace {

// A part below this many rows costs more in its own connection and thread than it saves.
std::atomic<int> linhasPorParte{8192};
// Past eight parts the engine's decryption hardly reads faster: the crypto library's threads
// contend for its shared state.
std::atomic<int> maxPartes{8};

LeituraEmPartes::Abertura &abertura()
{
    static LeituraEmPartes::Abertura a;
    return a;
}

} // namespace

void LeituraEmPartes::definirAbertura(Abertura a)
{
    abertura() = std::move(a);
}

std::pair<int, int> LeituraEmPartes::definirLimites(int linhas, int partes)
{
    return {linhasPorParte.exchange(std::max(1, linhas)), maxPartes.exchange(std::max(1, partes))};
}

LeituraEmPartes::LeituraEmPartes(std::shared_ptr<Conexao> conexao, const ChaveBanco &chave, const QString &tabela,
                                 QString sql, QString sqlFaixa, Valores valores)
    : m_conexao(std::move(conexao)), m_chave(chave), m_tabela(tabela), m_sql(std::move(sql)),
      m_sqlFaixa(std::move(sqlFaixa)), m_valores(std::move(valores))
{
    if (!m_conexao || !m_conexao->aberta() || m_conexao->emTransacao()
        || !m_conexao->abertaEm(m_conexao->caminho(), m_chave))
        return;
    const int limite = std::min(maxPartes.load(), std::max(2, QThread::idealThreadCount()));
    if (limite < 2)
        return;
    try {
        // Each bound alone, so the engine reads it from the end of the key instead of scanning.
        const QVariant extensao = m_conexao->escalar(
            QStringLiteral("SELECT (SELECT max(rowid) FROM %1) - (SELECT min(rowid) FROM %1) + 1").arg(m_tabela));
        bool ok = false;
        const qint64 linhas = extensao.toLongLong(&ok);
        if (!ok || linhas <= 0)
            return;
        const int partes = int(std::min<qint64>(limite, linhas / linhasPorParte.load()));
        if (partes < 2)
            return;
        // Only a scan of the table by its key splits into parts that each read their own rows;
        // a statement served through an index reads few rows and stays whole.
        Valores v = m_valores;
        v << qint64(0) << qint64(0);
        Leitor plano(m_conexao, QStringLiteral("EXPLAIN QUERY PLAN ") + m_sqlFaixa, v);
        int passos = 0;
        bool pelaChave = true;
        while (plano.proxima()) {
            ++passos;
            pelaChave = pelaChave
                        && plano.texto(plano.numColunas() - 1).contains(QStringLiteral("INTEGER PRIMARY KEY"));
        }
        if (passos == 1 && pelaChave)
            m_partes = partes;
    } catch (const ErroBD &) {
        // The read goes in one part; it reports its own error if there is one.
    }
}

void LeituraEmPartes::ler(const std::function<void(Leitor &, int)> &lerParte)
{
    if (m_partes == 1) {
        Leitor l(m_conexao, m_sql, m_valores);
        lerParte(l, 0);
        return;
    }
    // A deferred transaction: its first read below takes the file's read lock and keeps it
    // until the end, so every part sees the file as that read saw it.
    m_conexao->Execute(QStringLiteral("BEGIN"));
    try {
        qint64 primeira = 0, ultima = -1;
        {
            // Each bound alone, so the engine reads it from the end of the key instead of scanning.
            Leitor l(m_conexao, QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)").arg(m_tabela));
            if (l.proxima() && !l.nulo(0)) {
                primeira = l.inteiro(0);
                ultima = l.inteiro(1);
            }
        }
        // Keys far apart enough to overflow a difference are not split; nor is a file that
        // another has replaced under its path since this connection opened it (the parts would
        // open that other one).
        constexpr qint64 Limite = qint64(1) << 62;
        int partes = m_partes;
        if (ultima < primeira || primeira < -Limite || ultima > Limite
            || !m_conexao->abertaEm(m_conexao->caminho(), m_chave))
            partes = 1;
        const qint64 passo = partes > 1 ? (ultima - primeira + 1) / partes : 0;
        if (passo < 1)
            partes = 1;
        const auto valoresDe = [&](int p) {
            Valores v = m_valores;
            const qint64 de = p == 0 ? std::numeric_limits<qint64>::min() : primeira + passo * p;
            const qint64 ate = p == partes - 1 ? std::numeric_limits<qint64>::max() : primeira + passo * (p + 1) - 1;
            v << de << ate;
            return v;
        };

        std::vector<char> lida(size_t(partes), 0);
        {
            std::vector<std::thread> threads;
            struct Juntar
            {
                std::vector<std::thread> &t;
                ~Juntar()
                {
                    for (std::thread &x : t)
                        x.join();
                }
            } juntar{threads};
            const QString caminho = m_conexao->caminho();
            const Abertura abrir = abertura() ? abertura() : Abertura(&Conexao::abrirSemEspera);
            // Every part of a split read reads on a connection of its own, the first one on this
            // thread, so the connection given keeps in its page cache none of the pages only this
            // read wanted; a read that stays whole is read below on the connection given.
            const auto lerNaPropria = [&](int p, const Valores &v) {
                try {
                    auto c = abrir(caminho, m_chave);
                    // The part reads its pages once, in order: a small cache serves it as well
                    // and its memory is not held beside the rows the parts keep.
                    c->Execute(QStringLiteral("PRAGMA cache_size = -1024"));
                    Leitor l(c, m_sqlFaixa, v);
                    lerParte(l, p);
                    lida[size_t(p)] = 1;
                } catch (...) {
                    // Read again below, on the connection that holds the lock.
                }
            };
            for (int p = 1; p < partes; ++p) {
                try {
                    threads.emplace_back(lerNaPropria, p, valoresDe(p));
                } catch (const std::system_error &) {
                    // No thread to be had: this part too is read below.
                }
            }
            if (partes > 1)
                lerNaPropria(0, valoresDe(0));
        }
        for (int p = 0; p < partes; ++p) {
            if (!lida[size_t(p)]) {
                Leitor l(m_conexao, m_sqlFaixa, valoresDe(p));
                lerParte(l, p);
            }
        }
        m_conexao->Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            m_conexao->RollbackTrans();
        } catch (const ErroBD &) {
            // The read's own error is the one to report.
        }
        throw;
    }
}

} // namespace finvora

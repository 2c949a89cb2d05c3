/*
 * Packs the fields of each row into large byte blocks and builds a `LinhaLista` from them only on
 * request. Rows come in through `acrescentar` or `juntar`, then `ordenar` may fix the order shown;
 * adding rows belongs before that step. Reads by shown position go through `camposDaLinha`, which
 * maps the position to a stored row. The const reads `texto` and `chave` can replace the cached
 * row, so one object must not be read from several threads at once.
 */
#include "platform/linhasbytes.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace finvora {

LinhasBytes::LinhasBytes(int numCampos, Fazer fazer, Tamanhos tamanhos, Chave chave)
    : m_numCampos(numCampos), m_fazer(std::move(fazer)), m_tamanhosTextos(std::move(tamanhos)),
      m_chave(std::move(chave))
{
}

void LinhasBytes::acrescentar(const QByteArrayView *campos)
{
    // The whole row is measured first because its fields must lie in one block.
    size_t total = 0;
    for (int i = 0; i < m_numCampos; ++i)
        total += size_t(campos[i].size());
    // With 1048570 bytes used of 1048576, a 10-byte row opens a new block and the last 6 bytes
    // stay unused; a larger row than a block gets one of its exact size. The empty test matters
    // for a first row of NULLs, whose total of 0 would otherwise pass with no block to point to.
    if (m_blocos.empty() || m_usado + total > m_capacidade) {
        constexpr size_t Bloco = 1 << 20;
        m_capacidade = std::max(Bloco, total);
        m_blocos.push_back(std::make_unique_for_overwrite<char[]>(m_capacidade));
        m_usado = 0;
    }
    m_inicios.push_back(Inicio{quint32(m_blocos.size() - 1), quint32(m_usado)});
    char *destino = m_blocos.back().get() + m_usado;
    for (int i = 0; i < m_numCampos; ++i) {
        const QByteArrayView v = campos[i];
        // NULL is stored as -1 and an empty field as 0, so the two stay distinct when read back.
        m_tamanhos.push_back(v.isNull() ? -1 : qint32(v.size()));
        if (!v.isEmpty())
            std::memcpy(destino, v.data(), size_t(v.size()));
        destino += v.size();
    }
    m_usado += total;
}

void LinhasBytes::juntar(LinhasBytes &&outra)
{
    Q_ASSERT(outra.m_numCampos == m_numCampos && !m_ordenada && !outra.m_ordenada);
    // Returning here keeps `m_usado` and `m_capacidade` describing the last block of this object.
    if (outra.m_inicios.empty())
        return;
    // The rows after these lie in the other's blocks: the last block here keeps only what it uses.
    if (!m_blocos.empty() && m_usado < m_capacidade) {
        auto justo = std::make_unique_for_overwrite<char[]>(std::max<size_t>(m_usado, 1));
        std::memcpy(justo.get(), m_blocos.back().get(), m_usado);
        m_blocos.back() = std::move(justo);
    }
    // Taken before the blocks move in: with 3 blocks here, the other's block 0 becomes block 3.
    // Positions within a block do not change.
    const auto primeiroBloco = quint32(m_blocos.size());
    for (const Inicio i : outra.m_inicios)
        m_inicios.push_back(Inicio{i.bloco + primeiroBloco, i.posicao});
    m_tamanhos.insert(m_tamanhos.end(), outra.m_tamanhos.begin(), outra.m_tamanhos.end());
    for (auto &b : outra.m_blocos)
        m_blocos.push_back(std::move(b));
    // The other's last block is now the last one here, so later appends continue in its free
    // space.
    m_usado = outra.m_usado;
    m_capacidade = outra.m_capacidade;
    outra.m_blocos.clear();
    outra.m_inicios.clear();
    outra.m_tamanhos.clear();
    outra.m_usado = outra.m_capacidade = 0;
}

void LinhasBytes::reservar(int linhas)
{
    m_inicios.reserve(size_t(linhas));
    m_tamanhos.reserve(size_t(linhas) * size_t(m_numCampos));
}

// The views point into the blocks, so they must not outlive this object, nor a `juntar`, which can
// replace the last block.
void LinhasBytes::campos(int i, QByteArrayView *campos) const
{
    const Inicio inicio = m_inicios[size_t(i)];
    const char *origem = m_blocos[inicio.bloco].get() + inicio.posicao;
    // Sizes lie row after row: with 5 fields, row 2 starts at index 10.
    const qint32 *tamanhos = m_tamanhos.data() + size_t(i) * size_t(m_numCampos);
    for (int c = 0; c < m_numCampos; ++c) {
        const qint32 t = tamanhos[c];
        if (t < 0) {
            campos[c] = QByteArrayView();
            continue;
        }
        campos[c] = t ? QByteArrayView(origem, t) : QByteArrayView("", 0);
        origem += t;
    }
}

void LinhasBytes::camposDaLinha(int linha, QByteArrayView *c) const
{
    campos(m_ordenada ? m_ordem[size_t(linha)] : linha, c);
}

// The indices are not checked and must be those of stored rows. A shorter order hides the rows it
// leaves out, since `tamanho` counts the order.
void LinhasBytes::ordenar(std::vector<qint32> ordem)
{
    m_ordem = std::move(ordem);
    m_ordenada = true;
    // The cached row is known by its shown position, which may now mean another row.
    m_linhaFeita = -1;
    m_inicios.shrink_to_fit();
    m_tamanhos.shrink_to_fit();
}

LinhaLista LinhasBytes::linha(int linha) const
{
    QVarLengthArray<QByteArrayView, 16> c(m_numCampos);
    camposDaLinha(linha, c.data());
    // The field array is local, so `m_fazer` must not keep the pointer.
    return m_fazer(c.data());
}

QString LinhasBytes::chave(int linha) const
{
    if (!m_chave)
        return linhaFeita(linha).chave;
    QVarLengthArray<QByteArrayView, 16> c(m_numCampos);
    camposDaLinha(linha, c.data());
    return m_chave(c.data());
}

void LinhasBytes::tamanhosTextos(int linha, int n, qsizetype *tamanhos) const
{
    if (!m_tamanhosTextos)
        return FonteLinhas::tamanhosTextos(linha, n, tamanhos);
    QVarLengthArray<QByteArrayView, 16> c(m_numCampos);
    camposDaLinha(linha, c.data());
    m_tamanhosTextos(c.data(), n, tamanhos);
}

const LinhaLista &LinhasBytes::linhaFeita(int linha) const
{
    // A view asks for the cells of one row one after another: the row is made once for them.
    if (linha != m_linhaFeita) {
        m_feita = this->linha(linha);
        // Set after the row is made, so if `m_fazer` throws, the cache still matches its old
        // position. The reference returned changes content when another row is asked for.
        m_linhaFeita = linha;
    }
    return m_feita;
}

} // namespace finvora

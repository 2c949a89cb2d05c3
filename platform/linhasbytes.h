#pragma once
#include <QByteArrayView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/listaview.h"

namespace finvora {

/// The rows of a long list kept as they were read: the bytes of each row's fields one after
/// another in one buffer, with the list's order beside. A cell is made when it is shown (or
/// exported) by the same rule that would have made the whole row, so it reads exactly as that
/// row would; a list of a hundred thousand rows then holds its bytes, not a million texts.
class LinhasBytes final : public FonteLinhas
{
public:
    /// Makes the row from its fields (`campos[0]` … `campos[numCampos - 1]`, null for NULL).
    using Fazer = std::function<LinhaLista(const QByteArrayView *campos)>;
    /// About how long the texts of cells 0 to n - 1 are, from the row's fields (the list fits
    /// its columns on the longest). Without it the cells are made.
    using Tamanhos = std::function<void(const QByteArrayView *campos, int n, qsizetype *tamanhos)>;

    /// A row's key from its fields, when it can be had without making the row.
    using Chave = std::function<QString(const QByteArrayView *campos)>;

    LinhasBytes(int numCampos, Fazer fazer, Tamanhos tamanhos = {}, Chave chave = {});

    /// Appends a row from its fields (`numCampos` of them); it shows after those before it.
    void acrescentar(const QByteArrayView *campos);
    /// Appends the rows of `outra` (made for the same fields, not yet ordered) after these,
    /// taking its bytes as they lie; `outra` is left empty.
    void juntar(LinhasBytes &&outra);
    /// Makes room for this many rows in all, before they are appended or joined.
    void reservar(int linhas);
    int lidas() const { return int(m_inicios.size()); }
    /// The fields of stored row `i` (in the order rows were appended), in `campos`.
    void campos(int i, QByteArrayView *campos) const;
    /// Shows the stored rows in this order: `ordem[i]` is the stored row shown at position i.
    void ordenar(std::vector<qint32> ordem);

    int tamanho() const override { return int(m_ordenada ? m_ordem.size() : m_inicios.size()); }
    QString texto(int linha, int coluna) const override { return linhaFeita(linha).texto(coluna); }
    QString chave(int linha) const override;
    LinhaLista linha(int linha) const override;
    void tamanhosTextos(int linha, int n, qsizetype *tamanhos) const override;

private:
    const LinhaLista &linhaFeita(int linha) const;
    void camposDaLinha(int linha, QByteArrayView *campos) const;

    int m_numCampos;
    Fazer m_fazer;
    Tamanhos m_tamanhosTextos;
    Chave m_chave;
    // The bytes lie in blocks that are never moved or copied as rows are appended; a row's
    // fields lie together in one block.
    struct Inicio
    {
        quint32 bloco;
        quint32 posicao;
    };
    std::vector<std::unique_ptr<char[]>> m_blocos;
    size_t m_usado = 0;       // bytes used in the last block
    size_t m_capacidade = 0;  // size of the last block
    std::vector<Inicio> m_inicios;   // where each stored row's fields start
    std::vector<qint32> m_tamanhos;  // each field's size, row after row; -1 for NULL
    std::vector<qint32> m_ordem;  // while not m_ordenada, the stored order
    bool m_ordenada = false;
    mutable int m_linhaFeita = -1;
    mutable LinhaLista m_feita;
};

} // namespace finvora

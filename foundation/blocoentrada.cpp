#include "foundation/blocoentrada.h"

#include "platform/impressora.h"

namespace finvora {

namespace {

struct Parte
{
    int coluna;
    const char16_t *rotulo;
    int celula;
};

// Columns and cells of the three printed lines; the fourth is empty.
const Parte linha1[] = {{0, u"", 0}, {13, u"", 1}, {68, u"", 2}, {83, u"", 3}};
const Parte linha2[] = {{0, u"Vencimento: ", 4}, {30, u"Valor: ", 5}, {68, u"Conta origem: ", 7}};
const Parte linha3[] = {{0, u"Estatus: ", 6}, {30, u"Informações Adicionais: ", 8}};

template <size_t N> void imprimirLinha(Impressora &p, const QStringList &celulas, const Parte (&partes)[N])
{
    for (size_t i = 0; i < N; ++i) {
        const Parte &parte = partes[i];
        const QString texto = parte.celula < celulas.size() ? celulas[parte.celula].trimmed() : QString();
        p.PrintColuna(parte.coluna, QString::fromUtf16(parte.rotulo) + texto, i + 1 == N);
    }
}

} // namespace

void imprimirBlocoEntrada(Impressora &p, const QStringList &celulas)
{
    imprimirLinha(p, celulas, linha1);
    imprimirLinha(p, celulas, linha2);
    imprimirLinha(p, celulas, linha3);
    p.Print();
}

} // namespace finvora

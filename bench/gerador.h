#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace finvora::gerador {

/// What the generated book holds.
struct Opcoes
{
    int lancamentos = 10000;     // payables, and as many receivables
    quint32 semente = 20261217;  // the same seed always writes the same book
    QDate inicio = QDate(2022, 1, 1);
    QDate fim = QDate(2026, 12, 31);
    int clientesExtras = 0;      // clients named by no entry, added after the others
    int compromissos = 0;        // appointments over the period, some sharing a title
};

struct Resumo
{
    int pagar = 0;
    int receber = 0;
    int bancario = 0;
    int fornecedores = 0;
    int clientes = 0;
    int contas = 0;
    int compromissos = 0;
};

/// Writes a realistic Brazilian book into PASTA/dados.fnvdb (made from the program's schema):
/// N payables and N receivables over the period, with pt-BR descriptions that double as cost and
/// profit centres, suppliers, clients, ten cash and bank accounts, both statuses, partial payments,
/// a few entries in other currencies, and bank movements between the accounts. Never overwrites:
/// false (with `erro`) when the file exists or cannot be written.
bool gerarLivro(const QString &pasta, const Opcoes &opcoes, QString *erro = nullptr, Resumo *resumo = nullptr);

/// The names the book uses, in the order they are stored.
QStringList fornecedores();
QStringList clientes();
QStringList contas();
QStringList centrosDeCusto();
QStringList centrosDeLucro();

} // namespace finvora::gerador

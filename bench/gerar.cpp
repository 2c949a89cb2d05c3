/*
 * Command-line front end of gerarLivro: reads the arguments, makes the folder, has the book
 * written and prints its counts with the time taken. Wrong arguments end with code 2 before
 * anything is written to disk, a failed generation with 1, success with 0.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include "gerador.h"

// finvora_gerar N PASTA [SEMENTE [CLIENTES [COMPROMISSOS]]]: writes a book of N payables and N
// receivables into PASTA/dados.fnvdb, with CLIENTES more clients than the entries name and
// COMPROMISSOS appointments.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout), erros(stderr);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    // args[0] is the program itself, so three items mean N and PASTA alone. With fewer, ok stays
    // false and the usage text is shown.
    const int n = args.size() >= 3 ? args[1].toInt(&ok) : 0;
    if (!ok || n < 0 || args.size() > 6) {
        erros << "uso: finvora_gerar N PASTA [SEMENTE [CLIENTES [COMPROMISSOS]]]\n";
        return 2;
    }
    finvora::gerador::Opcoes opcoes;
    opcoes.lancamentos = n;
    // Optional arguments are read last to first, each guarded by the size that makes its index
    // exist; those left out keep the defaults of Opcoes.
    if (args.size() == 6) {
        opcoes.compromissos = args[5].toInt(&ok);
        if (!ok || opcoes.compromissos < 0) {
            erros << "número de compromissos inválido: " << args[5] << "\n";
            return 2;
        }
    }
    if (args.size() >= 5) {
        opcoes.clientesExtras = args[4].toInt(&ok);
        if (!ok || opcoes.clientesExtras < 0) {
            erros << "número de clientes inválido: " << args[4] << "\n";
            return 2;
        }
    }
    if (args.size() >= 4) {
        opcoes.semente = args[3].toUInt(&ok);
        if (!ok) {
            erros << "semente inválida: " << args[3] << "\n";
            return 2;
        }
    }
    QDir().mkpath(args[2]);
    QElapsedTimer relogio;
    relogio.start();
    QString erro;
    finvora::gerador::Resumo r;
    if (!finvora::gerador::gerarLivro(args[2], opcoes, &erro, &r)) {
        erros << "falhou: " << erro << "\n";
        return 1;
    }
    saida << QDir(args[2]).filePath(QStringLiteral("dados.fnvdb")) << ": " << r.pagar << " contas a pagar, " << r.receber
          << " contas a receber, " << r.bancario << " movimentos, " << r.fornecedores << " fornecedores, " << r.clientes
          << " clientes, " << r.contas << " contas, " << r.compromissos << " compromissos (" << relogio.elapsed() << " ms)\n";
    return 0;
}

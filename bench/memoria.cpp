// Peak and idle resident size of one start of the program on a generated book:
//   finvora_memoria PASTA      (PASTA made by finvora_gerar)
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "apoiobench.h"
#include "platform/configuracoes.h"
#include "platform/relogio.h"
#include "platform/shell.h"
#include "inicio.h"

using namespace finvora;

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: finvora_memoria PASTA\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    // Set before the application and the book are prepared, so that the whole run sees the same
    // folder.
    qputenv("FINVORA_DIR", pasta.toUtf8());
    apoiobench::garantirAplicacao();
    QTemporaryDir config;
    ConfiguracoesQSettings cfg(config.path() + QStringLiteral("/config"));
    apoiobench::InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio(QDate(2026, 12, 17));
    inicio::prepararLivro(pasta, cfg);
    // The baseline is read with the application and settings already in place; what ocioso adds to
    // it comes from the start alone.
    const double antes = inicio::residenteMiB();
    int linhas = 0;
    double ocioso = 0;
    {
        inicio::Partida p(cfg, interacao, shell, relogio);
        linhas = p.iniciar();
        // Read while p is still alive: the closing brace destroys it, and a later reading would
        // miss what the started program holds.
        ocioso = inicio::residenteMiB();
    }
    std::printf("linhas=%d residente_antes_mb=%.1f ocioso_mb=%.1f pico_mb=%.1f mensagens=%d\n", linhas, antes, ocioso,
                inicio::picoResidenteMiB(), interacao.mensagens);
    apoiobench::liberarGuardados();
    return 0;
}

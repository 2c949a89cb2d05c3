#pragma once
#include <QString>

class QComboBox;
class QKeyEvent;
class QWidget;

namespace finvora {

struct Contexto;

/// Opens a file or a web address with the program associated with it; failures stay silent.
void AbrirArquivo(Contexto &ctx, const QString &caminho, QWidget *janela = nullptr);
/// "ativo" keeps the window above the main window, "desativo" releases it; any other text
/// (other letter cases included) does nothing. The state is recorded on the window.
void SempreNoTopo(Contexto &ctx, const QString &estado, QWidget *janela);
/// Whether SempreNoTopo last set the window "ativo".
bool estaNoTopo(const QWidget *janela);
/// Type-ahead: after a key release, completes the combo box text with the first item that
/// starts with what was typed (ignoring letter case) and selects the completed tail.
void AutoCompletarCombo(int codigoTecla, QComboBox *combo);
/// The key code the program's handlers compare (Backspace 8, Enter 13, "A" 65 …).
int codigoTecla(const QKeyEvent *evento);
/// One value of an INI file; a missing file, section or key gives `padrao`; at most 254 characters.
QString LerINI(const QString &secao, const QString &chave, const QString &padrao, const QString &arquivo);
void GravarINI(const QString &secao, const QString &chave, const QString &valor, const QString &arquivo);

} // namespace finvora

#pragma once
// Keeping the number in an edit box within bounds, for edits typed into and
// edits stepped by an up-down button.

class QLineEdit;

enum class TPrzyciskStrzalki { Gora, Dol };

// An empty edit gets Min; an integer above Max becomes Max, below Min becomes
// Min, otherwise it is written back as it reads. Other text is left alone.
void SprawdzZakresLiczby(int Min, int Max, QLineEdit *Edit);

// Steps the number ("." as the decimal separator) by one up or down, stopping
// at Max or Min, and writes it in its shortest form. An empty edit gets Min;
// other text is left alone.
void ZmienLiczbeStrzalka(TPrzyciskStrzalki Button, QLineEdit *Edit, double Min, double Max);

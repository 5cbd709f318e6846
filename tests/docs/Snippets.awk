# Makes one source file of the C++ blocks of a document: their #include and using lines come first, and
# the rest, in order, is the constructor of a form. Run with -v out=FILE.
/^```cpp[[:space:]]*$/ { inside = 1; next }
inside && /^```/ { inside = 0; next }
inside && (/^#include / || /^using namespace /) { head[++heads] = $0; headLine[heads] = FNR; next }
inside { body[++lines] = $0; bodyLine[lines] = FNR }

# Points the compiler's messages at the document.
function place(line, previous) {
    if (line != previous + 1)
        printf "#line %d \"%s\"\n", line, FILENAME > out
}

END {
    print "// Made from " FILENAME " by Snippets.awk." > out
    if (!lines)
        exit
    print "#include <QWidget>\n" > out
    print "class DocumentedForm : public QWidget\n{\npublic:\n    DocumentedForm();\n};\n" > out
    for (i = 1; i <= heads; i++) {
        place(headLine[i], i > 1 ? headLine[i - 1] : 0)
        print head[i] > out
    }
    print "\nDocumentedForm::DocumentedForm()\n{" > out
    for (i = 1; i <= lines; i++) {
        place(bodyLine[i], i > 1 ? bodyLine[i - 1] : 0)
        print body[i] > out
    }
    print "}" > out
}

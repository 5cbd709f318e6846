# Makes one source file of the C++ blocks (```cpp) in the comments of a header: each block becomes a member
# function of a form that holds the names which the examples take as given (OrderForm.h). The file
# includes what a program includes for that header, then the block's own #include lines.
# Run with -v header=PATH (as a program includes it) -v door=PATH -v platform=0|1 -v out=FILE.
{ text = $0 }
!sub(/^[[:space:]]*\/\/\/ ?/, "", text) { inside = 0; next }
text ~ /^```cpp[[:space:]]*$/ { inside = 1; blocks++; next }
inside && text ~ /^```/ { inside = 0; next }
inside && text ~ /^#include / { head[++heads] = text; next }
inside { body[++lines] = text; bodyLine[lines] = FNR; bodyBlock[lines] = blocks }

END {
    print "// Made from " FILENAME " by HeaderSnippets.awk.\n" > out
    print "#include <" door ">\n#include <" header ">\n\n#include \"OrderForm.h\"" > out
    for (i = 1; i <= heads; i++)
        print head[i] > out
    print "\nusing namespace Kivaro;" > out
    if (platform)
        print "using namespace Kivaro::Platform;" > out
    print "\nnamespace {" > out
    for (block = 1; block <= blocks; block++)
        printf "struct Example%d : OrderForm\n{\n    void Show();\n};\n", block > out
    print "} // namespace" > out
    for (i = 1; i <= lines; i++) {
        if (i == 1 || bodyBlock[i] != bodyBlock[i - 1])
            printf "%s\nvoid Example%d::Show()\n{\n", (i > 1 ? "}\n" : ""), bodyBlock[i] > out
        if (i == 1 || bodyBlock[i] != bodyBlock[i - 1] || bodyLine[i] != bodyLine[i - 1] + 1)
            printf "#line %d \"%s\"\n", bodyLine[i], FILENAME > out
        print body[i] > out
    }
    if (lines)
        print "}" > out
}

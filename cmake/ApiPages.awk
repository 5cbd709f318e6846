# Copies a Markdown page of the checkout for the API reference. A link to another page becomes a reference
# to that page's name ("docs/input.md" is md_docs_input, README.md the main page): Doxygen would make it a
# reference to the page's absolute path, which fails where the path holds a blank. A link to a file of the
# checkout that the reference does not hold, such as packages.txt, becomes the file's name. Images and
# addresses stay. Run with -v page=PAGE (its path in the checkout) -v out=FILE.

BEGIN {
    folder = page
    if (!sub(/\/[^\/]*$/, "", folder))
        folder = "."
}

# The path of a link in the checkout, without "." and "..".
function normalise(path, parts, count, i, kept, stack, result) {
    count = split(path, parts, "/")
    kept = 0
    for (i = 1; i <= count; i++) {
        if (parts[i] == "." || parts[i] == "")
            continue
        if (parts[i] == ".." && kept > 0)
            kept--
        else
            stack[++kept] = parts[i]
    }
    result = ""
    for (i = 1; i <= kept; i++)
        result = result (i > 1 ? "/" : "") stack[i]
    return result
}

# The link [text](target) as the reference shows it.
function rewrite(text, target, path) {
    if (target ~ /^[a-z]+:/ || target ~ /^#/ || target ~ / /)
        return "[" text "](" target ")"
    sub(/#.*/, "", target)
    path = normalise(folder "/" target)
    if (path ~ /\.md$/)
        return "[" text "](@ref " name(path) ")"
    return text == path ? "`" path "`" : text " (`" path "`)"
}

# The name that Doxygen gives the page at this path in the checkout.
function name(path) {
    if (path == "README.md")
        return "index"
    sub(/\.md$/, "", path)
    gsub(/_/, "__", path)
    gsub(/\//, "_", path)
    return "md_" path
}

/^```/ { fenced = !fenced }
fenced { print > out; next }
{
    line = $0
    result = ""
    while (match(line, /\[[^]]*\]\([^)]*\)/)) {
        link = substr(line, RSTART, RLENGTH)
        before = substr(line, 1, RSTART - 1)
        line = substr(line, RSTART + RLENGTH)
        if (before ~ /!$/) {
            result = result before link
            continue
        }
        split(link, halves, /\]\(/)
        result = result before rewrite(substr(halves[1], 2), substr(halves[2], 1, length(halves[2]) - 1))
    }
    print result line > out
}

# The README's session of the program, for the scripts that hold the program
# against it: the line a person types, and the session as the terminal shows
# it. Sourced by those scripts from the top of the repository, not run.

# The line typed at the prompt in the README's session.
wiersz_sesji='5 3 x8 -1'

# Text without trailing spaces and empty lines at its end: an editor may
# drop the first, and a terminal has no way of showing either.
bez_koncowek() { sed 's/ *$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

# The README's session as text, the typed line included.
sesja_z_readme() {
    awk '/^## A session/ { w = 1 } w && /^```$/ { exit } p { print } w && /^```text$/ { p = 1 }' README.md |
        bez_koncowek
}

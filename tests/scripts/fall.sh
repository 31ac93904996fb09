# The cases of a check of scripts/ on planted trees, sourced by the tests beside this file:
# they set python, skript and fehler=0 first and end with exit $fehler.

# fall NAME RC PATTERN [ARGS...]: runs the check with ARGS, expects exit status RC and PATTERN
# (a fixed string) in its output; else names the case with the output and sets fehler.
fall() {
  local name=$1 erwartet=$2 muster=$3 ausgabe rc
  shift 3
  ausgabe=$("$python" "$skript" "$@" 2>&1)
  rc=$?
  if [[ $rc -ne $erwartet ]] || ! grep -qF -- "$muster" <<<"$ausgabe"; then
    echo "FAIL $name: exit $rc (expected $erwartet), output lacks '$muster':"
    echo "$ausgabe"
    fehler=1
  else
    echo "ok   $name"
  fi
}

#!/usr/bin/env bash
# A full-wave study of three small boxes through a real Slurm on this one
# machine: munge and the Slurm daemons started here (a generated slurm.conf,
# state and logs in a scratch folder), the study written with --fullwave-job,
# submitted with sbatch, waited for with squeue and scontrol, collected with
# --fullwave-collect, and compared with the same study run locally.  Skips (exit 77) when not root, when a package is missing or
# when the daemons do not start.
#
#   slurm-study.sh CALYXON_CLI
set -euo pipefail
cli=$1
skip() {
    echo "SKIP: $*"
    exit 77
}
[[ $(id -u) == 0 ]] || skip "starting munge and the Slurm daemons needs root"
for program in munged slurmctld slurmd sbatch squeue scontrol openEMS; do
    command -v "$program" > /dev/null || skip "$program is not installed (slurm-wlm, munge, openems)"
done

scratch=$(mktemp -d /tmp/calyxon-slurm-XXXXXX)
chmod 755 "$scratch"
started_munge=""
cleanup() {
    set +e
    [[ -n ${job:-} ]] && scancel "$job" 2> /dev/null
    for pid_file in "$scratch/slurmd.pid" "$scratch/slurmctld.pid"; do
        [[ -s $pid_file ]] && kill "$(cat "$pid_file")" 2> /dev/null
    done
    [[ -n $started_munge && -s /run/munge/munged.pid ]] && kill "$(cat /run/munge/munged.pid)"
    sleep 1
    rm -rf "$scratch"
}
trap cleanup EXIT

# munge: the key and the socket folder where the daemons look for them; a
# munged already running is used as it is.
if ! pgrep -x munged > /dev/null; then
    if [[ ! -s /etc/munge/munge.key ]]; then
        mkdir -p /etc/munge
        dd if=/dev/urandom of=/etc/munge/munge.key bs=1024 count=1 status=none
    fi
    chown munge:munge /etc/munge/munge.key
    chmod 400 /etc/munge/munge.key
    mkdir -p /run/munge /var/lib/munge /var/log/munge
    chown munge:munge /run/munge /var/lib/munge /var/log/munge
    su -s /bin/sh munge -c munged || skip "munged did not start"
    started_munge=yes
fi

host=$(hostname)
memory=$(awk '/MemTotal/ { print int($2 / 1024 / 2) }' /proc/meminfo)
mkdir -p "$scratch/state" "$scratch/spool"
export SLURM_CONF=$scratch/slurm.conf
cat > "$SLURM_CONF" << EOF
ClusterName=calyxontest
SlurmctldHost=$host
SlurmUser=root
SlurmdUser=root
SlurmctldPort=16817
SlurmdPort=16818
AuthType=auth/munge
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
MpiDefault=none
ReturnToService=2
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
StateSaveLocation=$scratch/state
SlurmdSpoolDir=$scratch/spool
SlurmctldPidFile=$scratch/slurmctld.pid
SlurmdPidFile=$scratch/slurmd.pid
SlurmctldLogFile=$scratch/slurmctld.log
SlurmdLogFile=$scratch/slurmd.log
NodeName=$host CPUs=$(nproc) RealMemory=$memory State=UNKNOWN
PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF
slurmctld -f "$SLURM_CONF" || skip "slurmctld did not start"
slurmd -f "$SLURM_CONF" || skip "slurmd did not start"
for _ in $(seq 30); do
    sinfo -h -o %T 2> /dev/null | grep -q idle && break
    sleep 1
done
sinfo -h -o %T | grep -q idle || skip "the node did not come up: $(tail -3 "$scratch/slurmctld.log")"

# Three small boxes: a 90 x 60 x 90 mm box, its slot 40, 50 and 60 mm long;
# the coarse preset, four frequencies.
study_arguments=(--method robinson --set aVal=0.09 --set bVal=0.06 --set dVal=0.09
    --set wVal=0.03 --set pVal=0.045 --set fMinVal=6e8 --set fMaxVal=2e9 --set nPointsVal=4
    --vary lVal=0.04:0.06:3 --language en --quiet)
export XDG_CACHE_HOME=$scratch/cache
"$cli" "${study_arguments[@]}" --fullwave-job "$scratch/study"
cd "$scratch"
job=$(sbatch --parsable "$scratch/study/study.sbatch")
job=${job%%;*}
echo "submitted job array $job"
for _ in $(seq 600); do
    [[ -z $(squeue -h -j "$job" 2> /dev/null) ]] && break
    sleep 1
done
scontrol show job "$job" 2> /dev/null | grep -E 'JobId=|JobState=' || true
[[ -z $(squeue -h -j "$job" 2> /dev/null) ]] || {
    echo "FAIL: the array did not end within 10 minutes"
    exit 1
}

"$cli" --fullwave-collect "$scratch/study" --csv "$scratch/slurm.csv"
"$cli" "${study_arguments[@]}" --fullwave coarse --csv "$scratch/local.csv"
# Every run goes to the end of its record whatever the machine's load, so
# the two CSVs hold the same numbers, the full-wave columns as well as the
# formula's.
python3 - "$scratch/slurm.csv" "$scratch/local.csv" << 'EOF'
import csv
import sys
slurm, local = (list(csv.reader(open(path))) for path in sys.argv[1:])
assert slurm[0] == local[0], "the columns differ: %s / %s" % (slurm[0], local[0])
assert len(slurm) == len(local) == 5, "not four frequencies"
fullwave = [i for i, name in enumerate(slurm[0]) if name.startswith("fullwave_se_db")]
assert len(fullwave) == 3, "not three full-wave columns: %s" % slurm[0]
assert all(row[i] for row in slurm[1:] for i in fullwave), "a full-wave value is missing"
for row_s, row_l in zip(slurm[1:], local[1:]):
    for name, a, b in zip(slurm[0], row_s, row_l):
        assert a == b, "%s at %s Hz differs: %s (Slurm) / %s (here)" % (name, row_s[0], a, b)
print("the Slurm study and the local one give the same numbers")
EOF
cmp "$scratch/slurm.csv" "$scratch/local.csv"
